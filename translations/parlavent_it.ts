<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Novità ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Apre le modifiche di questa versione, nel registro delle modifiche di Parlavent, nel browser predefinito.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Sai cosa vuoi dire. Parlavent ti aiuta a scriverlo bene, nella tua lingua.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Condividi risultati anonimi sulle app</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Se il controllo automatico funziona in ogni app e versione. Mai il tuo testo.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Cerca una versione più recente di Parlavent.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Aiuto ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Apre la documentazione di Parlavent nel browser predefinito.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Invia un commento ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Apre la pagina dei commenti di Parlavent nel browser predefinito.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Copia informazioni per l’assistenza</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Copia la versione di Parlavent, quella di Linux e ciò con cui controlli, da incollare quando scrivi all’assistenza. Non viene inviato nulla.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Elenca i progetti open source su cui si basa Parlavent.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Richiede Debian 12, Ubuntu 24.04 o un Linux più recente con X11.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>Apertura delle Impostazioni…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Attiva l’accessibilità</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent legge il tuo testo tramite il supporto all’accessibilità del desktop. Può attivarlo per te.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>Attivalo per me</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>Non è nelle Impostazioni?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>Già attivo?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>Attivalo da solo</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Alcuni desktop non mettono questa opzione nelle Impostazioni. Esegui questo comando in un terminale:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Indietro</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>Attivato, ma ancora in attesa?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>Il desktop avvia il supporto all’accessibilità quando accedi.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Salva il tuo lavoro, poi esci dalla sessione e rientra.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Apri di nuovo **Parlavent**.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>L’accesso è attivo</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Torno a Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Le app aperte in precedenza potrebbero dover essere riavviate.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Guida di Parlavent</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Accesso all’accessibilità concesso. Parlavent ora può leggere il testo che selezioni nelle altre app.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Impostazioni › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>Impossibile aprire le Impostazioni. Vai in %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent può controllare il testo nelle altre app.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent non può controllare il testo nelle altre app finché non concedi l’accesso.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Apri Impostazioni ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Concedi accesso…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Apre %1 nelle Impostazioni, dove puoi disattivare l’accesso.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Apre la finestra di configurazione, che chiede al desktop l’accesso all’accessibilità.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Accesso all’accessibilità</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concesso</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Non concesso</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Incolla il codice</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossibile raggiungere Parlavent. Riprova.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Apre il browser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copia il link di accesso, per un browser diverso da quello predefinito.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Accedi con un codice</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Se il browser non riesce a tornare a Parlavent, la pagina mostra un codice da incollare qui.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Esci dall’account…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Crediti di oggi</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Gestisci abbonamento…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passa a Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Apre il tuo piano nel browser.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Apre la pagina dell’upgrade nel browser.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>Account, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>Apre la sezione Account delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Accesso a Parlavent effettuato.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Note di terze parti</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>Le note di terze parti mancano in questa copia di Parlavent.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>Attiva in %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent è aggiornato.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>Impossibile controllare gli aggiornamenti. Riprova più tardi.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Questa copia di Parlavent non ha un canale di aggiornamento. Gli aggiornamenti arrivano da dove l’hai installato.</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (build %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Segui l’impostazione del desktop, oppure fissa Parlavent su chiaro o scuro.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Aspetto: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Grammatica, ortografia e tono, controllati mentre scrivi. Se è disattivato, Controlla ora controlla comunque.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Prevedi mentre scrivi</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Attiva ovunque</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Pillola sul testo selezionato</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Traduci e Leggi ad alta voce accanto a ciò che selezioni con il mouse. Non viene inviato nulla finché non ne premi uno.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Includi il contesto</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Invia la frase intera per una maggiore precisione.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>Il controllo automatico e la pillola sulle pagine web arrivano con l’estensione.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Ottieni l’estensione ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Apre il Chrome Web Store nel browser.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Disattivato in</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Mai nei campi password e nei gestori di password, negli editor di codice, nei terminali o nelle app bancarie.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>Cambia nelle Impostazioni</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Apre Impostazioni › App.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Contesto attivo**: invia la frase intera per una maggiore precisione.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Contesto disattivato**: vengono inviate solo le parole che selezioni.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Invia la frase intera per una maggiore precisione.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Contesto: attivo</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Contesto: disattivato</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Troppe richieste a cui Parlavent non ha potuto rispondere. Riprova tra %n minuto.</numerusform>
            <numerusform>Troppe richieste a cui Parlavent non ha potuto rispondere. Riprova tra %n minuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>I crediti di oggi sono esauriti</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Chiedi è in pausa per un po’</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Troppo lungo per una richiesta</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Mantieni il testo sotto i %1 caratteri e la richiesta sotto i %2.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Troppe richieste in questo minuto</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Attendi un momento, poi riprova.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent è occupato con le tue altre richieste. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Impossibile raggiungere Parlavent</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>Non è stato conteggiato nulla. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>Impossibile rispondere a questa richiesta</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>Non è stato conteggiato nulla.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent non può aiutarti con questo.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Chiedi risponde su questa chat: cosa è stato detto, deciso o chiesto, o qualsiasi altra cosa al riguardo.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Chiedi risponde su ciò che hai selezionato: cosa dice, cosa significa, un esempio, o qualsiasi altra cosa al riguardo.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Chiedi lavora sul tuo testo: chiedigli di scriverlo, modificarlo o spiegarlo.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>Il testo è cambiato dalla tua richiesta. Copia la risposta, o chiedi di nuovo.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Questa app non accetta il testo di Parlavent. Copialo, poi incollalo.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Risposta. %1</translation>
    </message>
</context>
<context>
    <name>AskAnswerArea</name>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Invio</translation>
    </message>
    <message>
        <source>Ask. Waiting for the answer.</source>
        <translation>Richiesta. In attesa della risposta.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Inserisci sotto · Sostituisci</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>Impossibile completare questa risposta.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>La richiesta è cambiata. Premi Invio per ottenere la risposta.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Sostituisci il tuo testo</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Inserisci sotto</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Inserisci la risposta sotto il tuo testo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>Leggi la risposta ad alta voce</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passa a Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Ti serve di più? Contattaci</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Scrivi una risposta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Spiega in modo semplice</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Fai un esempio</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Riassumi questa chat</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Rispondi al messaggio selezionato</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Continua da dove finisce il tuo testo</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>I punti principali, e cosa ti viene chiesto</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>I punti principali, da leggere</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>L’idea in parole semplici</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Un esempio concreto che la rende chiara</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Spiega in modo semplice</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Fai un esempio</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Scrivi una risposta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Chiedi su questa chat…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Chiedi qualcos’altro…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Chiedi su ciò che hai selezionato…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Chiedi all’IA di fare qualsiasi cosa con il tuo testo…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Chiedi su questa chat</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Chiedi sulla selezione</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Chiedi sul tuo testo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Completa l’accesso nel browser</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Questa pagina va avanti appena hai effettuato l’accesso.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copia il link di accesso, per un browser diverso da quello predefinito.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Accedi con un codice</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Se il browser non riesce a tornare a Parlavent, la pagina mostra un codice da incollare qui.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Incolla il codice dal browser</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Accedi nella pagina che si è aperta, poi copia il suo codice e incollalo qui.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Incolla il codice</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Non è cambiato nulla su questo computer. Ricomincia quando vuoi.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Il browser non si è aperto. Copia il link e aprilo nel browser.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>Controllare mentre scrivi?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>Il controllo automatico è attivo</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Ricevi correzioni come queste mentre scrivi.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Ricevi correzioni mentre scrivi.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Ogni controllo consuma crediti.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Disattivalo quando vuoi dall’area di notifica.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>%1: questo paragrafo non è ancora stato controllato.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>Impossibile riconoscere la lingua di questo paragrafo.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1: non ancora controllato mentre scrivi. Seleziona il testo e premi la scorciatoia di controllo.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Questa lingua non è ancora controllata mentre scrivi. Seleziona il testo e premi la scorciatoia di controllo.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Questa lingua non è ancora controllata mentre scrivi. Usa Controlla ora o la scorciatoia.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Disattiva in %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Riassumi questa chat</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Sospendi per 1 ora</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Per 1 ora</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Disattiva previsioni</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>In questo campo di testo</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Ripristina posizione</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Segnala un problema…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Continua ad accedere</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 è ora l’impostazione predefinita</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Impossibile salvare il tuo consenso, quindi non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>Cosa leggere</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Riassumi come</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (predefinito)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>Imposta “%1” come predefinito</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Riassumi in</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Dai non letti</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Dal tuo ultimo messaggio</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>Ultimi %1</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Per argomento</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>In sintesi</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Cose da fare</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Chi ha detto cosa</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>Sullo schermo</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>Nessuna riga non letta</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>Niente dopo</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Ancora niente qui</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>Non sullo schermo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 messaggio su %2</numerusform>
            <numerusform>%1 messaggi su %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 messaggio</numerusform>
            <numerusform>%1 messaggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 messaggio è più di quanto un riassunto possa leggere. Riassunto il %2 più recente, a partire da %3: “%4”</numerusform>
            <numerusform>%1 messaggi sono più di quanti un riassunto possa leggerne. Riassunti i %2 più recenti, a partire da %3: “%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Riassumi invia i messaggi sullo schermo in %1, con i nomi dei mittenti, a %2, con la tua chiave.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Riassumi invia i messaggi sullo schermo in %1, con i nomi dei mittenti, all’IA di Parlavent per scrivere il riassunto.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>Riassumi questa chat</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Leggi: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Scorri in alto nella chat per leggere di più</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>Riassumi in un’altra lingua</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Riassumi come: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Prima del tuo primo riassunto di chat</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>Accetto di condividere i messaggi della chat per i riassunti.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Impossibile salvare il tuo consenso, quindi non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Nessun messaggio da leggere qui</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Seleziona i messaggi, poi usa Chiedi › Riassumi.</translation>
    </message>
    <message>
        <source>Chat: %1</source>
        <translation>Chat: %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Couldn’t tell who wrote each message</source>
        <translation>Impossibile capire chi ha scritto ogni messaggio</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Troppo poco da riassumere per ora. Seleziona i messaggi e fai una richiesta su di essi.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riassunto</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Aggiorna Parlavent</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Troppe richieste a %1. Attendi un momento, poi riprova.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 è occupato. Riprova tra poco.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 non è connesso.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 non ha accettato la tua chiave.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>Il tuo credito %1 è esaurito</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 non offre questo modello.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>Impossibile raggiungere %1. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Questo testo non è stato controllato</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Impossibile leggere le impostazioni del servizio di IA</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configuralo in Impostazioni › Modelli.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Aggiungilo di nuovo in Impostazioni › Modelli.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Aggiungi credito, poi riprova.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Scegline un altro in Impostazioni › Modelli.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 ha rifiutato di controllarlo.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Il controllo automatico trova gli errori in tempo reale, in qualsiasi app</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Riformula o traduci ciò che selezioni</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funziona nelle lingue in cui scrivi</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>Il controllo accetta fino a circa %1 caratteri. Aprilo in Write per controllarlo tutto.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Seleziona fino a circa %1 caratteri.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>Il controllo automatico è in pausa fino a domani, quando tornano i crediti.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>Il controllo automatico è in pausa fino a %1, quando tornano i crediti.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Hai usato i %1 crediti di oggi.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Hai usato i crediti di oggi.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Tornano alle %1.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Tornano domani.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>La sessione è scaduta. Accedi di nuovo, e Parlavent inizia qui, in questo riquadro.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Accedi e Parlavent inizia qui.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>la tua chiave</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>il tuo account</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>nessuna chiave</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 non ha accettato la tua chiave.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 non è connesso.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 non offre questo modello.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossibile completare questo controllo</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Accedi per controllare con Parlavent</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>È gratis, con 1.000 crediti al giorno.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Accedi per usare la tua chiave</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>La tua chiave resta su questo computer. Potrai usarla di nuovo dopo l’accesso, gratis.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>La sessione è scaduta. Accedi di nuovo per usare la tua chiave.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>La sessione su questo computer è scaduta</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Questo controllo non è stato inviato. Accedi di nuovo per continuare a controllare con Parlavent.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>I crediti di oggi sono esauriti</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent è occupato con le tue altre richieste. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Troppo lungo da controllare</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Troppo lungo da controllare in una volta</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Questo testo non è stato controllato</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Impossibile leggere le impostazioni del servizio di IA</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>Non è stato inviato nulla. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Aggiorna Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Questa versione non controlla, non riformula e non traduce più. Le tue bozze e impostazioni sono al sicuro.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Aggiorna Parlavent…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Aggiungilo di nuovo in Impostazioni › Modelli.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configuralo in Impostazioni › Modelli.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Scegline un altro in Impostazioni › Modelli.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Aggiungi credito, poi riprova.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>In pausa mentre l’inserimento sicuro è attivo.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Il tuo assistente di scrittura IA</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 crediti al giorno.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>I crediti dipendono da quanto l’IA di Parlavent legge e scrive per te: il controllo di una frase ne richiede pochi, una lunga traduzione molti.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Gratuito con un account.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Controlla i dati del servizio di IA e il suo indirizzo: HTTPS, o HTTP su questo computer.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln credito al giorno</numerusform>
            <numerusform>%Ln crediti al giorno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 di %Ln credito oggi</numerusform>
            <numerusform>%1 di %Ln crediti oggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Si azzerano ogni giorno</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Si azzerano alle %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>La sessione è scaduta</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Accedi di nuovo per continuare a controllare con Parlavent.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, disconnesso. %1. %2</translation>
    </message>
    <message>
        <source>Parlavent, %1: %2.</source>
        <translation>Parlavent, %1: %2.</translation>
    </message>
</context>
<context>
    <name>ChecksWidgetCard</name>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Apre %1 nel browser.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>Il tuo account</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Nessuna chiave</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent copia la selezione a ogni pressione, poi ripristina gli appunti.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Qualsiasi servizio compatibile con OpenAI o Anthropic, su HTTPS, o HTTP su questo computer, come Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>Radice API</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Un nuovo indirizzo cancella la chiave salvata. Inseriscila di nuovo dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>Intestazione della chiave</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Modelli — un id | Nome per riga</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Variabile d’ambiente (facoltativa)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Intestazioni aggiuntive</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Nome: valore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>Rimuovi servizio di IA…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>I suoi dati e la chiave salvata vengono eliminati da questo computer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Il mio gateway</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>Guarda come funziona %1</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 di 1: sostituisci %2 con %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatica</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Leggi la correzione %1 ad alta voce</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>Pronuncia</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Inglese americano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Lentamente</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Chiudi suggerimenti</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significato</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Ricerca del significato…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Chiudi suggerimenti</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Il tuo testo</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (rilevato)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>In:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>Il tuo testo · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Originale · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leggi ad alta voce</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>Aggiungi “%1” al tuo dizionario</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1” aggiunto al tuo dizionario</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Annulla l’aggiunta di %1</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Il tuo dizionario contiene %1 parola. Rimuovila nelle Impostazioni.</numerusform>
            <numerusform>Il tuo dizionario contiene %1 parole. Rimuovine una nelle Impostazioni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Annulla la rimozione di %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>Il tuo dizionario</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>Il controllo automatico ignora queste parole, su tutti i tuoi dispositivi.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Aggiungi o cerca una parola</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Ancora nessuna parola.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>In:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent non legge mai i campi password.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent non legge mai %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>il tuo PC Windows</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>il tuo Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>un altro computer Linux</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>il tuo browser</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>il tuo account</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>Impossibile leggere la selezione in %1 — scrivila o incollala qui.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>Impossibile leggere una selezione — scrivila o incollala qui.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Incollalo qui, poi premi %1 per tradurlo.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Aggiornato con le modifiche da %1 alle %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>Non era selezionato nulla — scrivi o incolla qui il testo.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent non legge le proprie finestre — scrivi o incolla qui il testo.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Una bozza contiene fino a 100.000 caratteri. Il resto non è stato incollato.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Una bozza contiene fino a 100.000 caratteri. Elimina un po’ di testo per continuare a scrivere.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passa a Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Apre la pagina dei prezzi nel browser.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Le altre app non sono raggiungibili</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Puoi comunque controllare il testo qui.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Concedi accesso…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Apre la finestra di configurazione, che chiede al desktop l’accesso all’accessibilità.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>Le differenze sono evidenziate. Non si perde nulla finché non scegli.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Su questo computer</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Non ancora nel tuo account</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>Tieni entrambe salva la tua versione come nuova bozza.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Usa la copia salvata</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Tieni la mia</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Tieni entrambe</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Scrivi o incolla il testo, poi scegli Controlla bozza. Premi Ctrl-Invio per controllare senza lasciare il testo.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Esegue lo stesso controllo che Parlavent usa sul testo selezionato.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Controlla bozza, non disponibile</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Controlla bozza</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>ancora niente da controllare</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>Copia bozza</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Copia l’intera bozza.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Nuova bozza</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (la tua copia)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Questa immagine supera i 10 MB.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Al momento non è possibile aggiungere immagini. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>Le tue immagini occupano tutti i %1 del piano Free. Eliminane alcune, o passa a Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>Le tue immagini occupano tutto lo spazio. Eliminane alcune per aggiungerne altre.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n immagine non è ancora nel tuo account.</numerusform>
            <numerusform>%n immagini non sono ancora nel tuo account.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Conservata solo su questo computer: scritta mentre era connesso un altro account</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modificata in due posti</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Troppo lunga per la sincronizzazione (%1 carattere su %2)</numerusform>
            <numerusform>Troppo lunga per la sincronizzazione (%1 caratteri su %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Non ancora nel tuo account · nuovo tentativo a breve</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Non ancora nel tuo account · offline</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Immagine non disponibile</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>Non caricata.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Immagine non caricata</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n immagine non è stata incollata. Copiala da sola, poi incollala qui.</numerusform>
            <numerusform>%n immagini non sono state incollate. Copiale una alla volta, poi incollale qui.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Questa immagine supera i 10 MB.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Una bozza contiene fino a 50 immagini.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Al momento non è possibile aggiungere immagini. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronuncia selezione</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Controlla selezione</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Seleziona del testo in qualsiasi app.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Scegli %1 nell’area di notifica.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Premi %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Demo: scrivi e fai una pausa, e le parole successive appaiono in blu dopo il cursore. Tab prende una parola, Maiusc-Tab il resto, e continuando a scrivere le ignori.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Scrivi, poi fai una pausa dopo uno spazio.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>Le parole successive appaiono dopo il cursore, in blu.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab prende una parola.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Maiusc-Tab prende il resto. Continua a scrivere per ignorarle.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Demo: scrivi e fai una pausa, e un errore viene sottolineato. Facendo clic sulla sottolineatura appare la correzione, e Accetta la inserisce.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Scrivi come fai sempre.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Fai una pausa, e Parlavent controlla il paragrafo.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Fai clic su una sottolineatura per vedere la correzione, poi su Accetta.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Demo: selezionando del testo con il mouse appare la pillola accanto. Traduci mostra la traduzione, e l’altoparlante legge il testo ad alta voce.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Premi Traduci, oppure %1 per ascoltarlo ad alta voce.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Seleziona del testo con il mouse.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>La pillola appare accanto.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Demo: una parola in un messaggio riceve il suo significato abituale, poi quello che ha in quella frase.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Seleziona una parola che stai leggendo.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Da sola, riceve il significato più comune.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Con il contesto attivo, viene inviata anche la sua frase.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Ora riceve il significato che ha qui.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Accetta ogni modifica, o saltala.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Demo: seleziona del testo e scegli %1 nell’area di notifica, poi accetta o salta ogni modifica.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Demo: seleziona del testo e premi %1, poi accetta o salta ogni modifica.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Scegli una traduzione, e sostituisce la tua selezione.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Demo: seleziona del testo e scegli %1 nell’area di notifica, poi scegli una traduzione per sostituirlo.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Demo: seleziona del testo e premi %1, poi scegli una traduzione per sostituirlo.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Demo: seleziona delle parole e scegli %1 nell’area di notifica per vedere come si pronuncia ciascuna. Riproduci le legge ad alta voce.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Demo: seleziona delle parole e premi %1 per vedere come si pronuncia ciascuna. Riproduci le legge ad alta voce.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Seleziona le parole.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Guarda come si pronuncia ogni parola, e premi Riproduci per ascoltarla.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 parola</numerusform>
            <numerusform>%L1 parole</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>FormatBar</name>
    <message>
        <source>H%1</source>
        <translation>T%1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Elenco numerato</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Elenco di controllo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Titolo %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Solo i menu e le finestre di Parlavent. Controlla comunque ogni lingua in cui scrivi.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Controlla aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent ti avvisa quando un aggiornamento è pronto. Sei tu a scegliere quando installarlo.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Cambia in Profilo ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Durante la registrazione di una nuova</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc annulla. I tasti già usati dal desktop vengono rifiutati.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>Le stesse azioni, senza i tasti</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menu dell’area di notifica</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Controlla, Traduci e Pronuncia selezione.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>Si apre quando non è selezionato nulla.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Predefinite: Ctrl+Maiusc+Super+D, T e P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefinite</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Il tuo testo</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Leggi ad alta voce il testo selezionato</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>Parlavent in %1: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>Parlavent in %1</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, controllo in corso</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent non può sottolineare il testo in %1</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 suggerimento</numerusform>
            <numerusform>Parlavent, %L1 suggerimenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Precedente o successivo</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent non ha ancora testato questa app</translation>
    </message>
</context>
<context>
    <name>InlineCards</name>
    <message>
        <source>%1 %2</source>
        <extracomment>Read when a problem report opens on a card: its question, then the highlighted reason.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>InlineCategoryChip</name>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatica</translation>
    </message>
</context>
<context>
    <name>InlineIssue</name>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatica</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>Sottolineatura precedente o successiva</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Lascia questo invariato e passa al successivo.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Accetta (%1)</numerusform>
            <numerusform>Accetta tutte (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Annulla l’accettazione di %1 correzione</numerusform>
            <numerusform>Annulla l’accettazione di %1 correzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: “%2” in “%3”</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 di %3: sostituisci %4 con %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Questo testo è cambiato — la correzione non è più adatta.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Leggi la correzione %1 ad alta voce</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 punto in questo messaggio</numerusform>
            <numerusform>%L1 punti in questo messaggio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correzione accettata</numerusform>
            <numerusform>%L1 correzioni accettate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (prima: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>Accetta tutte</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Sottolineature di Parlavent</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Badge di Parlavent</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Pillola di riformulazione di Parlavent</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>Chiedi all’IA sulla selezione</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Riformula</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>Riformula la selezione</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>Traduci la selezione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Interrompi la lettura</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>Leggi la selezione ad alta voce</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Sostituisci selezione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Da: %1. Scegli la lingua del testo</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>In: %1. Scegli la lingua in cui tradurre</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>rilevata</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinita</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>recente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Altre lingue</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossibile completare questo controllo</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossibile completare questa traduzione</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 finora. Controllo del resto…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 finora. Traduzione del resto…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>Traduzione del resto…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Controllo del resto…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzione con Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Riformulazione con %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Riformulazione…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Leggi l’opzione %1 ad alta voce</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Sostituisci selezione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 opzione</numerusform>
            <numerusform>%L1 opzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>Traduzione del resto… Può richiedere fino a un minuto.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>Controllo del resto… Può richiedere fino a un minuto.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Traduzione con Parlavent. Può richiedere fino a un minuto.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Riformulazione con %1… Può richiedere fino a un minuto.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Riformulazione… Può richiedere fino a un minuto.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Riformula</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Precedente o successivo</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traduci di nuovo con</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Riformula di nuovo con</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selezione: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Leggi ad alta voce il testo selezionato</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossibile completare questa traduzione</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossibile completare questo controllo</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>Non è arrivato nessun altro modo di scriverlo.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passa a Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Ti serve di più? Contattaci</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Apre la pagina dell’upgrade nel browser.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Scrive un’email all’assistenza di Parlavent nella tua app di posta.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Aggiorna Parlavent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Search languages</source>
        <translation>Cerca lingue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Nessuna lingua corrisponde a “%1”.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Parlavent ora si avvierà automaticamente quando accedi a questo computer.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Suggerimenti pronti</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Controllo con %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Controllo del testo…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Nessuna correzione da mostrare</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Nessun problema trovato</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>Escluso %1 suggerimento che modificava la formattazione.</numerusform>
            <numerusform>Esclusi %1 suggerimenti che modificavano la formattazione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>Escluso 1 altro suggerimento che modificava la formattazione.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>Escluso %1 altro suggerimento che modificava la formattazione.</numerusform>
            <numerusform>Esclusi altri %1 suggerimenti che modificavano la formattazione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Write è aperto. Scrivi o incolla il testo, poi scegli Controlla bozza.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Esci comunque</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Scegli modello</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Modello per %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>Attiva %1</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>I controlli inviano quindi il testo selezionato a %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>Disattiva %1</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Interrompe i controlli con %1. La sua chiave resta salvata.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Interrompe i controlli con %1.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configura…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>Configura %1</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>Aggiunge una chiave per %1. Funziona anche senza.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Mostra come connettere %1.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Disconnetti %1</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>Rimuove la chiave salvata per %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Accedi per usare Parlavent Engine</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>Usa $%1</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Letta a ogni richiesta, mai copiata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Accedi per usare la tua chiave.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>Impossibile connettersi. Controlla la chiave e riprova.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Chiave API di %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Incolla la tua chiave</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Ottieni una chiave da %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Apre la pagina delle chiavi API di %1 nel browser.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>Scopri di più ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>Scopri di più sull’uso della tua chiave</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Apre la documentazione di Parlavent nel browser.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>Usa invece $%1</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Legge %1 a ogni richiesta senza copiarne il valore.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Cerca modelli</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Cerca modelli e servizi di IA</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>Modifica servizio di IA</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>Aggiungi un servizio di IA</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nessun risultato per “%1”</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Con il tuo account Parlavent</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connesso</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>accedi per usarlo</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 è attivo. Ora i controlli inviano il testo selezionato a %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 è disattivato. I controlli non inviano più il testo selezionato a %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 connesso.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Salvata. Impossibile verificare la chiave con %1.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 disconnesso.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 rimosso.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>Impossibile modificare %1. Riprova.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatibile con Anthropic</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatibile con OpenAI</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 viene letta solo da %2. Usa un altro nome.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 di solito appartiene a un altro servizio.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Usa un nome che termina con _KEY o _TOKEN.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>Il tuo testo e la tua chiave andranno a %1, su questo computer.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>Il tuo testo e la tua chiave andranno a %1, sulla tua rete locale.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>Il tuo testo e la tua chiave andranno a %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP è solo per un servizio su questo computer. Usa https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Esiste già un servizio di IA con questo ID. Scegli un altro ID.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>Aggiungi servizio di IA…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>Servizi di IA</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Controllo con</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Controllo con %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>Il tuo account Parlavent</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Nuove bozze</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Con cosa inizia una bozza. Ogni bozza può comunque attivarli o disattivarli.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Grammatica, ortografia e tono, controllati mentre scrivi. Ogni controllo consuma crediti.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Prevedi mentre scrivi</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>Le parole successive dopo il cursore, in Write sul web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Già in uso</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, sul tuo account</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent per Chrome ed Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Controllo automatico su ogni pagina web</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Aggiungi ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent sul web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Scrivi da qualsiasi computer</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Apri ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Tutte le app Parlavent</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Tutte le app</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, browser e il web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>Vedi tutte ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Ottieni Parlavent su</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Si apre nel browser predefinito.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Area di trascinamento di Parlavent</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Risposta · Mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Prendi una parola</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>Prendi il resto</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Previsione di Parlavent</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>Le previsioni sono disattivate in questo campo</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>Previsioni in pausa qui fino a %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Grazie. Parlavent legge ogni segnalazione come questa.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Le segnalazioni sono sospese al momento.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Limite di segnalazioni raggiunto per ora. Grazie!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Accedi per inviare una segnalazione</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Impossibile inviare la segnalazione. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Segnala un problema in %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Invia %1, %2 e come funziona lì il controllo automatico. Mai il tuo testo.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Invia %1 %2, %3 e come funziona lì il controllo automatico. Mai il tuo testo.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Grazie. Parlavent legge ogni segnalazione come questa.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Aggiungi una nota (facoltativa)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Apre un profilo da modificare. I controlli iniziano con il profilo predefinito.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nuovo…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>I controlli iniziano con questo profilo</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Inizia ogni controllo con questo profilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Contesto di scrittura</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Imposta il tono dei suggerimenti.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Cambia solo il tono, mai la grammatica o l’ortografia.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Opzioni di riformulazione</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Quante versioni ti offre Riformula.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Istruzioni personalizzate</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Guida solo il tono.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Guida il tono dei suggerimenti. Il controllo grammaticale resta lo stesso.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Facoltativo: il tuo tono e la tua voce</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Il mio profilo</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (copia)</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>Controlla di nuovo lo stesso testo con un altro profilo.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>compatto</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>L’alfabeto fonetico internazionale (IPA) è disponibile per le parole inglesi. Riproduci la legge in %1.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>Nessuna trascrizione IPA per %1. Riproduci la legge comunque.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>Nessuna trascrizione IPA per %1. Riproduci le legge comunque.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Inglese americano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 parola</numerusform>
            <numerusform>%L1 parole</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>L’alfabeto fonetico internazionale (IPA) è disponibile per le parole inglesi.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a word the note names, in the language&apos;s quotation marks</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>PronounceView</name>
    <message>
        <source>Pronounce</source>
        <translation>Pronuncia</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Lentamente</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Leggi ad alta voce su questo computer</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Torna al testo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Impossibile leggere la selezione qui</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Niente da controllare qui: solo numeri, immagini o codice.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>Il tuo **assistente di scrittura IA**
Lavora meglio. **Fai di più.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Configura Parlavent</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Tecnologie assistive</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>In %1, attiva %2.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>Impossibile aprire le Impostazioni. Vai in %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Riapre %1 nelle Impostazioni, con la guida.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Riformula</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Prevedi</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Riassumi</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Gli errori vengono sottolineati mentre scrivi, in qualsiasi app. **Fai clic sulla sottolineatura, poi su Accetta.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Seleziona del testo in qualsiasi app e premi la tua scorciatoia** per controllarlo tutto in una volta. Premila ora, o fai clic sui tasti.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Seleziona le tue parole e fai clic su Riformula** per un altro modo di dirlo.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Seleziona un testo che stai leggendo e fai clic su Traduci.** Qualsiasi lingua.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>Le parole successive appaiono dopo una pausa. **Premi Tab per una parola, Maiusc-Tab per tutte.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Fai clic sul badge nella casella di messaggio di una chat** per recuperare ciò che ti sei perso.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Non ancora aperto</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Attiva Parlavent tra le applicazioni d’avvio del desktop.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>Impossibile modificare la voce di avvio. Puoi impostarla tra le applicazioni d’avvio del desktop.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Avvia Parlavent automaticamente quando accedi a questo computer.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>È tutto pronto</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Quasi pronto</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Seleziona del testo ovunque e premi la tua scorciatoia, e Parlavent lo controllerà per te.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>I controlli richiedono l’accesso al tuo account Parlavent. Accedi, poi seleziona del testo ovunque e premi la tua scorciatoia.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>L’accesso è scaduto</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossibile raggiungere Parlavent. Riprova.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Quel codice non ha funzionato. Incollalo di nuovo, o ricomincia.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Apre %1 nel browser.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 non condivide ciò che selezioni. Copialo, poi incollalo in Write.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 crediti al giorno, condivisi da tutti i tuoi dispositivi</numerusform>
            <numerusform>%1 crediti al giorno, condivisi da tutti i tuoi dispositivi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Leggi in</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Leggi in: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>Trascina per spostare</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzione con Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traduci di nuovo con</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Trascina per ridimensionare. Doppio clic per la dimensione abituale.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzione con Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Copia · Leggi ad alta voce</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>Significato</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>Leggi il significato ad alta voce</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Impossibile trovare il significato.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Ricerca del significato…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Una spiegazione, lunga una riga</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>Originale: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Originale · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Leggi ad alta voce il testo selezionato</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>Leggi %1 ad alta voce</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>“%1” ripristinata</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>“%1” era già stata eliminata definitivamente.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1” non è stata ripristinata. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>“%1” non è stata eliminata. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>“%1” eliminata</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Eliminate di recente</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>Le bozze eliminate in Write o nelle app restano qui per 30 giorni, poi vengono eliminate definitivamente.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Le bozze eliminate su questo computer restano qui per 30 giorni, poi vengono eliminate definitivamente.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>Impossibile caricare Eliminate di recente dal tuo account. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>Il titolo di una bozza</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>Le sue parole dopo il titolo</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Niente qui.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>Ripristina “%1”</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Elimina ora…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>Elimina ora “%1”…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>Eliminare “%1” ora?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>Non potrà essere ripristinata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Elimina ora</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Premi i nuovi tasti…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Accedi per inviare una segnalazione</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Le segnalazioni richiedono un account gratuito.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Scegli un motivo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>Cosa non va? Facoltativo</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>Cosa non va? Facoltativo, fino a 500 caratteri</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Impossibile inviare la segnalazione. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <source>Replace selection</source>
        <translation>Sostituisci selezione</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Ricontrolla</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Lascia questa frase invariata e passa alla successiva.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Modifica la casella qui sopra — nient’altro.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Segnala…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (prima: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>Sostituisci selezione</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Fonte %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>Questa riga è cambiata — la correzione non è più adatta.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>Impossibile copiare negli appunti.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>Impossibile scrivere nell’app.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Accedi — è gratis</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Il tuo assistente di scrittura IA</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passa a Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>Apri in Write</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 ·</source>
        <translation>%1 ·</translation>
    </message>
    <message>
        <source>Rewriting</source>
        <translation>Riformulazione</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>Testo modificato</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Non copiato</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Non scritto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Può richiedere fino a un minuto</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 non consente a Parlavent di scrivere qui. Copia lo mette negli appunti.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Questa app non consente a Parlavent di scrivere qui. Copia lo mette negli appunti.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Modifica profili…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Cordiale</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Più formale</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Riconoscente</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Sicuro</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Più morbido</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Più informale</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Informale</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>Insicuro</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>Più sicuro</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Dispiaciuto</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Meno scuse</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Impaziente</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Più caloroso</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Freddo</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Accusatorio</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Deluso</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Più positivo</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 proposta</numerusform>
            <numerusform>%L1 proposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 suggerimento</numerusform>
            <numerusform>%L1 suggerimenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 proposta per sostituire tutta la selezione, elemento 1 di %L1. Suggerimenti pronti</numerusform>
            <numerusform>%L1 proposte per sostituire tutta la selezione, elemento 1 di %L1. Suggerimenti pronti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 suggerimento di frase, elemento 1 di %L1. Suggerimenti pronti</numerusform>
            <numerusform>%L1 suggerimenti di frase, elemento 1 di %L1. Suggerimenti pronti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>%L1 proposta rimanente</numerusform>
            <numerusform>%L1 proposte rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>%L1 suggerimento di frase rimanente</numerusform>
            <numerusform>%L1 suggerimenti di frase rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 altra proposta, %L2 in totale</numerusform>
            <numerusform>Altre %L1 proposte, %L2 in totale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 altro suggerimento di frase, %L2 in totale</numerusform>
            <numerusform>Altri %L1 suggerimenti di frase, %L2 in totale</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: sostituisci %2 con %3. Fonte: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Leggi la proposta %1 ad alta voce</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Leggi la frase %1 ad alta voce</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Messaggio · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Riformula</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Provane un’altra</translation>
    </message>
</context>
<context>
    <name>SelectionActionWindows</name>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
</context>
<context>
    <name>SelectionPill</name>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Sospendi per 1 ora</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Disattiva in %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Per 1 ora</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Ripristina posizione</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Pillola di selezione di Parlavent</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Riquadro di selezione di Parlavent</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>SelectionPillCard</name>
    <message>
        <source>Open Write</source>
        <translation>Apri Write</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>Non era selezionato nulla.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Accedi a Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Completa l’accesso nel browser</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Incolla il codice dal browser</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>L’accesso è scaduto</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>La sessione è scaduta. Non è stato eliminato nulla su questo computer.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: 1.000 crediti al giorno per ogni funzione. I tuoi profili e le tue bozze si sincronizzano su tutti i tuoi dispositivi.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Si aggiorna quando hai finito.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Accedi nella pagina che si è aperta, poi copia il suo codice e incollalo qui.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Non è cambiato nulla su questo computer. Ricomincia quando vuoi.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossibile raggiungere Parlavent. Riprova.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Quel codice non ha funzionato. Incollalo di nuovo, o ricomincia.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>Le modifiche si applicano subito</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>Si applica al prossimo controllo</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Funziona in ogni app</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Apre la sezione %1 delle impostazioni.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>In attesa del browser</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>La sessione è scaduta</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 crediti al giorno.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Questo elimina i tuoi profili, bozze, chiavi e impostazioni da questo computer e riavvia Parlavent da zero. Ciò che è nel tuo account torna quando accedi di nuovo.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Alcune modifiche non hanno raggiunto il tuo account e andranno perse.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 bozza non ha raggiunto il tuo account. Uscendo dall’account verrà eliminata da questo computer.</numerusform>
            <numerusform>%1 bozze non hanno raggiunto il tuo account. Uscendo dall’account verranno eliminate da questo computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>La sincronizzazione di Write è disattivata, quindi la tua %1 bozza è solo su questo computer. Uscendo dall’account verrà eliminata.</numerusform>
            <numerusform>La sincronizzazione di Write è disattivata, quindi le tue %1 bozze sono solo su questo computer. Uscendo dall’account verranno eliminate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Sincronizzato · proprio ora</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>Sincronizzato · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>Non sincronizzato · offline</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Accedi di nuovo per continuare a sincronizzare</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Non sincronizzato · elimina un profilo per sincronizzare</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Non sincronizzato · nuovo tentativo a breve</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>Le istruzioni personalizzate di %1 sono state ridotte a 200 caratteri, il massimo che un controllo usa.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Accedi per usare le previsioni con la tua chiave.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Ogni pausa invia il paragrafo a %1: una richiesta sulla tua chiave.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Accedi per usare le previsioni con Parlavent.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>Le parole successive appaiono 1 secondo dopo che smetti di scrivere.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Disattivate in %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>fino a %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Riformula e traduci</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Previsioni</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write e profili</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Non avrai più accesso a:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Uscire dall’account Parlavent?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Esci dall’account</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Il browser non si è aperto. Copia il link e aprilo nel browser.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>Il browser non si è aperto</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d’uso</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Impostazioni %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Navigazione delle impostazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Concedi l’accesso all’accessibilità</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Così Parlavent può leggere il testo che selezioni, e scrivere al suo posto la correzione accettata.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Leggi la guida ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Leggi la guida all’accesso all’accessibilità</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Apre la documentazione di Parlavent nel browser.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Concedi accesso…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Chiede al desktop di attivare il supporto all’accessibilità, o apre le sue impostazioni.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>L’accesso è attivo</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>In attesa nelle Impostazioni</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Segui la guida sullo schermo. Questa pagina se ne accorgerà.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Mostra di nuovo la guida</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>Non funziona ancora? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>Concedi accesso… lo attiva per te, o apre le Impostazioni.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Attiva lì %1.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Torna qui. Questa pagina se ne accorge da sola.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>Questa opzione è del desktop, non di Parlavent. Puoi disattivarla lì in qualsiasi momento.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Indietro</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Scopri cosa fa</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Sei brevi demo su esempi. Provane quante vuoi.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>Niente selezionato? Gli stessi tasti aprono una nuova bozza.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent vive nell’area di notifica, lassù.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>Provalo in Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>Meno di un minuto per configurarlo. Poi è lì ogni volta che scrivi.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>Non funziona ancora?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>Prima la soluzione più probabile. Questa pagina se ne accorge appena l’accesso è attivo.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Riapri le impostazioni di accessibilità e controlla che l’opzione sia attiva.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Riapri</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Riapre le impostazioni di accessibilità del desktop, con la guida.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Se ancora non funziona, esci da Parlavent e riaprilo.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>Impossibile aprire le impostazioni. Aprile tu e vai in %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Indietro</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Scopri cosa fa</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Passaggio attuale</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Non completato</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Chiudi quando vuoi. L’area di notifica ricorda dove eri arrivato.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Accedi a Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 crediti al giorno.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Apre il browser.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossibile raggiungere Parlavent. Riprova.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>Ciò che controlli e scrivi nelle altre app viene inviato a Parlavent.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent non è riuscito a passare i controlli al tuo account.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>Da ora Parlavent controlla con il tuo account.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Indietro</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>La sessione è scaduta. Accedi di nuovo per usare la tua chiave.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Accedi per usare la tua chiave</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Il tuo assistente di scrittura IA</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>La tua chiave resta su questo computer. Potrai usarla di nuovo dopo l’accesso, gratis.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>La sessione è scaduta. Accedi di nuovo, e Parlavent inizia qui, in questo riquadro.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Accedi e Parlavent inizia qui.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Il controllo automatico trova gli errori in tempo reale, in qualsiasi app</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Riformula o traduci ciò che selezioni</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funziona nelle lingue in cui scrivi</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Accedi — è gratis</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Apre %1 nel browser.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 crediti al giorno.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Interrompi la lettura</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leggi ad alta voce</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>Nessuna voce in %1 su questo computer</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, configurazione non completata</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, aggiornato a %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Apri Parlavent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>Impossibile leggere il file delle impostazioni. È stato conservato accanto a %1 perché tu possa esaminarlo, e Parlavent si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>Impossibile leggere o mettere da parte il file delle impostazioni in %1: le modifiche alle impostazioni non vengono salvate finché non viene rimosso.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Impossibile leggere le impostazioni di Parlavent</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Opzione %1 di %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>Frase %1 di %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>Frase %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>Proposta per tutta la selezione %1 di %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Proposta per tutta la selezione %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Le segnalazioni sono sospese al momento.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Hai inviato tutte le segnalazioni possibili per ora. Grazie per ognuna.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Limite di segnalazioni raggiunto per ora. Grazie!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Accedi per inviare una segnalazione</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Impossibile inviare la segnalazione. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>Cosa non va in questo suggerimento?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>Cosa non va in questa riformulazione?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>Cosa non va in questa traduzione?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>Il controllo ha mancato un errore?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>Cosa è andato storto?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>Non era un errore</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>La traduzione è sbagliata</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>La riformulazione è sbagliata</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>La correzione è sbagliata</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Ha cambiato ciò che intendevo</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Tono o lingua sbagliati</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Tono sbagliato</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>È offensivo o dannoso</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Ha mancato un errore</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>Non ha fatto ciò che ho chiesto</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>È sbagliato o inventato</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>Non avrebbe dovuto essere rifiutato</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Invia il tuo motivo a Parlavent con questa richiesta, il tuo testo e la risposta. Parlavent potrebbe leggerli per risolvere il problema.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Invia il tuo motivo e la tua richiesta a Parlavent, ma non il tuo testo.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Invia il tuo motivo, non il tuo testo né la tua chiave.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Invia il tuo motivo, non il tuo testo. Parlavent potrebbe leggere questo controllo per risolvere il problema.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Segnalazione inviata. Ogni segnalazione come questa viene esaminata.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Segnalazione inviata. Le segnalazioni come questa aiutano a migliorare Chiedi.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Segnalazione inviata. Ognuna viene esaminata.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Segnalazione inviata. Grazie!</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsFooter</name>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Scegliere un motivo lo invia.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Annulla l’accettazione di %1 correzione</numerusform>
            <numerusform>Annulla l’accettazione di %1 correzioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Torna al testo</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Rimetti il cursore dov’era, senza chiudere questa revisione</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Riporta il focus sul testo che hai selezionato. La revisione resta aperta.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Accetta (%1)</numerusform>
            <numerusform>Accetta tutte (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Accetta tutte</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correzione accettata</numerusform>
            <numerusform>%L1 correzioni accettate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Precedente o successivo</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Chiudi suggerimenti</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossibile completare questo controllo</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Il tuo testo</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Manca qualcosa?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Controlla di nuovo con</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Copiato — incolla sopra “%1”</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 correzione accettata</numerusform>
            <numerusform>Correzioni accettate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 proposta pronta. Proposta 1 di %1.</numerusform>
            <numerusform>Proposte pronte: %1. Proposta 1 di %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 suggerimento pronto. Frase 1 di %1.</numerusform>
            <numerusform>Suggerimenti pronti: %1. Frase 1 di %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 finora. Controllo del resto…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Business e finanza</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>Stesse correzioni con «%1». I profili cambiano il tono, non la grammatica.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Nessun problema trovato</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Nessuna correzione da mostrare</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Controllo del resto…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Suggerimenti pronti</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Nuovo controllo con «%1»</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Controllo con %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Controllo della selezione…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 suggerimento avrebbe cambiato il layout, quindi non è mostrato.</numerusform>
            <numerusform>%1 suggerimenti avrebbero cambiato il layout, quindi non sono mostrati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 carattere</numerusform>
            <numerusform>%1 caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>1 altro suggerimento avrebbe cambiato il layout, quindi non è mostrato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 altro suggerimento avrebbe cambiato il layout, quindi non è mostrato.</numerusform>
            <numerusform>Altri %1 suggerimenti avrebbero cambiato il layout, quindi non sono mostrati.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · può richiedere fino a un minuto</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Può richiedere fino a un minuto</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>una tabella</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>un’immagine</translation>
    </message>
    <message>
        <source>images</source>
        <translation>immagini</translation>
    </message>
    <message>
        <source>code</source>
        <translation>codice</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Qui ci sono %1, quindi ogni parte viene controllata a sé.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, controllato da %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
</context>
<context>
    <name>SummarizeDemo</name>
    <message>
        <source>#launch · Slack</source>
        <translation>#launch · Slack</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riassunto</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Profili di scrittura</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Ogni computer mantiene il proprio profilo predefinito.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Le tue bozze, su tutti i tuoi dispositivi e sul web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Disattivane uno per tenerlo solo su questo computer.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Tono percepito</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Adatto a %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>Non del tutto adatto a %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Riformula il testo con un tono adatto a %1.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (rilevata)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Da: %1. Scegli la lingua del testo</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>In: %1. Scegli la lingua in cui tradurre</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>rilevata</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>la tua lingua</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinita</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>recente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Altre lingue…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Modifica profili…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Impossibile trovare il significato.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Traduci in %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Troppo lungo da tradurre</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Seleziona meno testo.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>“%1” è già in %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Troppo corto per riconoscerne la lingua con certezza.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Accedi per tradurre</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>In quale lingua tradurre il testo in %1?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Sceglila una volta. Poi le altre lingue verranno tradotte in %1.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>Nessuna parola da tradurre</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Seleziona qualche parola.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Troppe traduzioni in questo minuto. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Impossibile raggiungere Parlavent</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Questa traduzione non è stata inviata. Accedi di nuovo per continuare a tradurre.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossibile completare questa traduzione</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Abbreviazione di</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Modo di dire</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Frase fatta</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 finora. Traduzione del resto…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Traduci da</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Proposta %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Proposta %1 di %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Leggi la proposta %1 ad alta voce</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduzione in corso</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Da Servizi</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Il tuo testo</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Questo testo è arrivato tramite Servizi, quindi non viene riscritto nulla. Usa Copia.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>Copia mette la traduzione negli appunti.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 non consente a Parlavent di scrivere qui. Copia lo mette negli appunti.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Questa app non consente a Parlavent di scrivere qui. Copia lo mette negli appunti.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Scegli una lingua…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Traduci in %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passa a Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Ti serve di più? Contattaci</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Impossibile leggere la selezione qui</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Copialo, poi incollalo in Write.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Apri Write</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Una pagina che stai leggendo</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Spagnolo → Inglese</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Precedente o successivo</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Controlla di nuovo con</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzione con Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossibile completare questa traduzione</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Scegliere un motivo lo invia.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Torna al testo</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Riporta il focus sul testo che hai selezionato. Il riquadro resta aperto.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Fonte %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Pronuncia</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nuova bozza</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Aiuto di Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Invia un commento…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Esci da Parlavent · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Esci da Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Controllo…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 di 1.000 crediti oggi</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent ovunque</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Si apre nel browser predefinito.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Completa la configurazione</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Completa la configurazione, %1 di %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Accedi…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Aggiorna Parlavent…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Completa la configurazione</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Problema con la scorciatoia</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Accedi…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Sottolineature mentre scrivi</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Sospendi per 1 ora</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Controlla selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronuncia selezione</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nuova bozza</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent per Chrome ed Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent sul web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Tutte le app Parlavent</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>Ignora “Aggiornato”</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Aiuto di Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Invia un commento…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Esci da Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Aggiornato a %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Novità ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Aggiornato a %1, Novità</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Apre le modifiche di questa versione, nel registro delle modifiche di Parlavent, nel browser predefinito.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Aggiorna Parlavent…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 non raggiunge Parlavent…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Fino a %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Controlla selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronuncia selezione</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Nuovo messaggio · Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Aggiorna Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Questa versione non controlla, non riformula e non traduce più. Le tue bozze e impostazioni sono al sicuro.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Aggiorna Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Aggiorna Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 è disponibile</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Hai la versione %1. Parlavent scarica la nuova versione, la verifica e si riavvia.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Hai la versione %1. Scarica la nuova versione dalla pagina di download.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installa e riavvia</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Note di rilascio ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Apre le modifiche di questa versione nel browser predefinito.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Opzioni di riformulazione</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Quante riformulazioni mostrare, da 1 a 10.</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Scrivi o incolla qualcosa…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Chiudi comunque</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nuova bozza</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>“%1” non è salvata</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 non sono salvate</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Questo computer ha esaurito lo spazio. Copia prima il testo, o lascia la finestra aperta.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent non è riuscito a scriverlo su questo computer. Copia prima il testo, o lascia la finestra aperta.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1” non è stata ripristinata. Controlla la connessione, poi riprova.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>“%1” spostata in Eliminate di recente.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Annulla l’eliminazione di “%1”</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>Impossibile salvare questa bozza — questo computer ha esaurito lo spazio.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>Impossibile salvare questa bozza.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Resta aperta qui, e verrà salvata appena ci sarà spazio.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Resta aperta qui, e verrà salvata alla prossima modifica.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 di %2 carattere</numerusform>
            <numerusform>%1 di %2 caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Un controllo accetta circa %1 caratteri.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>Controlla i primi %1 caratteri</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>o seleziona di meno</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>o seleziona la parte da controllare</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Controlla selezione</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Controlla bozza</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>%1 di %2 credito rimasto oggi.</numerusform>
            <numerusform>%1 di %2 crediti rimasti oggi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Selezione · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Ogni paragrafo che modifichi viene controllato 1 s dopo che smetti di scrivere. Ogni richiesta consuma crediti.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>“%1” non è stata ripristinata: non è stato possibile salvarla su questo computer. Riprova appena possibile.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>Impossibile aprire la bozza “%1”. Resta così com’è nella cartella Drafts.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Precedenti</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 bozza</numerusform>
            <numerusform>%L1 bozze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Mentre scrivi</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Controlla di nuovo con</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Chiudi revisione</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Manca qualcosa?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1” aggiunto al tuo dizionario</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Ancora niente con cui controllare</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 sta controllando</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 non ha risposto</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>Controllato in %1 s</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>Accettando modifichi solo questa bozza. %1 annulla la modifica.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Bozze</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Nascondi barra laterale</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Cerca nelle bozze</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modificata in due posti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Torna alle bozze</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Eliminate di recente</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Bozze eliminate negli ultimi 30 giorni. Puoi ripristinarle.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>Nel tuo account</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Su questo computer</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostra barra laterale</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvata</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Controllo automatico</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nuova bozza</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Nuova bozza (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Elimina bozza</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>Attivare il controllo automatico?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Usa per tutte le mie bozze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>1 giorno rimasto</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>%1 giorno rimasto</numerusform>
            <numerusform>%1 giorni rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>“%1” modificata in %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Salvata da %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 bozza</numerusform>
            <numerusform>%L1 bozze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Nuova bozza</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Leggi il tuo testo ad alta voce</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Legale</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Preciso, formale e attento alle responsabilità. Segnala le formulazioni caute che potrebbero sembrare evasive.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Medicina e sanità</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Preciso e attento alla conformità. Segnala le formulazioni che potrebbero essere fraintese in ambito clinico.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Tecnologia e ingegneria</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Diretto e conciso. I termini tecnici restano invariati.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Business e finanza</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Professionale e orientato ai risultati, con un livello di formalità moderato.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Marketing e creatività</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Persuasivo e coinvolgente, con una voce del marchio flessibile e una formalità rilassata.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Accademico e ricerca</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Formale e attento alle sfumature. Mantiene distinzioni come “suggerisce” e “dimostra”.</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Assistenza clienti</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Caloroso ed empatico. Preferisce un linguaggio semplice al gergo.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Informale e personale</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Rilassato. Le contrazioni e le espressioni quotidiane restano invariate.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Pubblica amministrazione</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Formale e attento alle politiche. Segnala le formulazioni di parte, e tutto ciò che potrebbe sembrare una posizione ufficiale.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Istruzione e formazione</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Chiaro, incoraggiante e adatto all’età. Preferisce formulazioni semplici e di sostegno.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>Risorse umane</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Empatico ma preciso sulle regole. Segnala le formulazioni rischiose o poco sensibili su prestazioni, congedi e conflitti.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Giornalismo ed editoria</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>Stile AP: forma attiva, concisione. Segnala le costruzioni passive e le notizie principali nascoste.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Vendite e prospezione</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Deciso e persuasivo. Segnala le cautele che indeboliscono un invito all’azione.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consulenza</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Strutturato e sintetico, con il punto chiave per primo. Segnala i ragionamenti dispersivi.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>Non profit e bandi</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Orientato alla missione e ai risultati per i finanziatori. Segnala le affermazioni vaghe sull’impatto.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Immobiliare</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Persuasivo ma fattuale e attento agli obblighi informativi. Segnala le affermazioni che sembrano garanzie.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Ospitalità e viaggi</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Caloroso, sensoriale e orientato al servizio. Segnala le formulazioni piatte o puramente transazionali.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>dictionary</name>
    <message>
        <source>Type to find a word. Add saves what you typed.</source>
        <translation>Scrivi per cercare una parola. Aggiungi salva ciò che hai scritto.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Una sola parola, senza spazi.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Una sola parola, fino a %1 carattere.</numerusform>
            <numerusform>Una sola parola, fino a %1 caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>“%1” è già nel tuo dizionario.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Il tuo dizionario contiene %1 parola. Rimuovila per aggiungerne un’altra.</numerusform>
            <numerusform>Il tuo dizionario contiene %1 parole. Rimuovine una per aggiungerne un’altra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Non ancora nel tuo account · offline</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Non ancora nel tuo account · nuovo tentativo a breve</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” rimosso</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>Il tuo dizionario è pieno. Rimuovi una parola per ripristinare “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 parola</numerusform>
            <numerusform>%L1 parole</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Come il desktop (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>Il desktop non ha modificato la voce di avvio automatico. Puoi impostarla a mano nelle impostazioni di avvio del desktop.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Avvia Parlavent automaticamente all’accesso.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Riavvia Parlavent per passare a %1.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent passerà a %1 alla prossima apertura.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profilo deve avere un nome.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Un altro profilo si chiama già “%1”.</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — predefinito</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>I controlli iniziano con questo profilo. Puoi cambiarlo nella revisione.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>I controlli iniziano con %1, il predefinito. Puoi cambiarlo nella revisione.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Eliminare “%1”?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>“%1” diventa il predefinito. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Vengono usati solo i primi %1 caratteri.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Fino a %1 profilo.</numerusform>
            <numerusform>Fino a %1 profili.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Crea una copia di questo profilo</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Crea un profilo con le impostazioni predefinite</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Un controllo richiede almeno un profilo.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Elimina questo profilo</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Controlla il testo che selezioni, in qualsiasi app.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Una pressione controlla</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Traduce il testo che selezioni. Non usa i tuoi controlli.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Una pressione traduce</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Mostra come si pronuncia ogni parola, e la legge ad alta voce.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Una pressione legge con</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronuncia selezione</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Controlla selezione</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>il suo valore predefinito</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>Il desktop usa già %1, quindi non arriva mai a Parlavent. Cambiala nelle impostazioni della tastiera del desktop, o registrane un’altra.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 non è nella disposizione di tastiera attuale, quindi Parlavent non può usarla. Torna alla disposizione precedente, registrane un’altra, o usa %2 nel menu dell’area di notifica.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>Il desktop non ha assegnato %1 a Parlavent — forse l’ha presa un’altra app. Registrane un’altra, o usa %2 nel menu dell’area di notifica.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>Il desktop usa già %1, quindi non arriverebbe mai a Parlavent. Cambiala nelle impostazioni della tastiera del desktop, o premine un’altra.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 è già assegnata a %2. Premine un’altra.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Registrazione della scorciatoia %1. Premi quella nuova, o Esc per annullare.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Scorciatoia %1, %2. Premi per registrarne una nuova.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>qualsiasi altra → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Una frase alla volta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Ripristina le scorciatoie Controlla, Traduci e Pronuncia a %1, T e P.</translation>
    </message>
</context>
</TS>
