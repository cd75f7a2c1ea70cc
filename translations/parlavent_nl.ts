<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Wat is er nieuw ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Opent wat er in deze versie is veranderd, in het wijzigingslogboek van Parlavent, in je standaardbrowser.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Jij weet wat je bedoelt. Parlavent helpt je het goed op te schrijven, in jouw taal.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Anonieme app-resultaten delen</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Of de auto-controle werkt in elke app en versie. Nooit je tekst.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Controleert of er een nieuwere versie van Parlavent is.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Hulp ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Opent de documentatie van Parlavent in je standaardbrowser.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Feedback sturen ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Opent de feedbackpagina van Parlavent in je standaardbrowser.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Ondersteuningsinfo kopiëren</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Kopieert de versie van Parlavent, je Linux en waarmee je controleert, om te plakken als je de ondersteuning schrijft. Er wordt niets verstuurd.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Toont de opensourceprojecten waarop Parlavent is gebouwd.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Vereist Debian 12, Ubuntu 24.04 of een nieuwere Linux met X11.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>Instellingen openen…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Toegankelijkheid inschakelen</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent leest je tekst via de toegankelijkheidsondersteuning van het bureaublad. Het kan die voor je inschakelen.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>Voor mij inschakelen</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>Niet in Instellingen?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>Al ingeschakeld?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>Zelf inschakelen</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Sommige bureaubladen hebben deze schakelaar niet in Instellingen. Voer dit uit in een terminal:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Terug</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>Ingeschakeld, maar wacht het nog?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>Het bureaublad start zijn toegankelijkheidsondersteuning wanneer je inlogt.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Sla je werk op, log dan uit en weer in.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Open **Parlavent** opnieuw.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>Toegang staat aan</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Terug naar Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Apps die je eerder hebt geopend, moeten misschien opnieuw worden gestart.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Parlavent-handleiding</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Toegang tot toegankelijkheid verleend. Parlavent kan nu de tekst lezen die je in andere apps selecteert.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Instellingen › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>Kan Instellingen niet openen. Ga naar %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent kan tekst in andere apps controleren.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent kan pas tekst in andere apps controleren als je toegang verleent.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Instellingen openen ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Toegang verlenen…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Opent %1 in Instellingen, waar je de toegang kunt uitschakelen.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Opent het configuratievenster, dat het bureaublad om toegang tot toegankelijkheid vraagt.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Toegang tot toegankelijkheid</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Verleend</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Niet verleend</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Inlogcode</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Plak de code</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Kan Parlavent niet bereiken. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Opent je browser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Kopieert de inloglink, voor een andere browser dan je standaardbrowser.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>In plaats daarvan inloggen met een code</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Als je browser niet naar Parlavent kan terugkeren, toont de pagina een code om hier te plakken.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Uitloggen…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Credits van vandaag</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Abonnement beheren…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Upgraden naar Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Opent je abonnement in je browser.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Opent de upgradepagina in je browser.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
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
        <translation>Gaat naar de accountinstellingen.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Ingelogd bij Parlavent.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Kennisgevingen van derden</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>De kennisgevingen van derden ontbreken in deze kopie van Parlavent.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>Inschakelen in %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent is up-to-date.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>Kan niet controleren op updates. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Deze kopie van Parlavent heeft geen updatefeed. Updates komen van waar je het hebt geïnstalleerd.</translation>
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
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Volg de instelling van je bureaublad, of zet Parlavent vast op licht of donker.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Weergave: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Auto-controle</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Grammatica, spelling en toon, gecontroleerd terwijl je typt. Staat het uit, dan controleert ‘Nu controleren’ nog steeds.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Voorspellen tijdens typen</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Overal inschakelen</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Snelbalk bij geselecteerde tekst</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Vertalen en Voorlezen naast wat je met de muis selecteert. Er wordt niets verstuurd tot je op een ervan drukt.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Omringende context meesturen</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Stuurt de hele zin mee voor meer nauwkeurigheid.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browsers</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>Auto-controle en de snelbalk op webpagina’s krijg je met de extensie.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Extensie downloaden ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Opent de Chrome Web Store in je browser.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Uitgeschakeld in</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Nooit in wachtwoordvelden en wachtwoordbeheerders, code-editors, terminals of bankapps.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>Wijzigen in Instellingen</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Opent Instellingen › Apps.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Omringende context aan**: stuurt de hele zin mee voor meer nauwkeurigheid.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Omringende context uit**: alleen de woorden die je selecteert worden verstuurd.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Stuurt de hele zin mee voor meer nauwkeurigheid.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Omringende context: aan</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Omringende context: uit</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Te veel vragen waarmee Parlavent niet kon helpen. Probeer het over %n minuut opnieuw.</numerusform>
            <numerusform>Te veel vragen waarmee Parlavent niet kon helpen. Probeer het over %n minuten opnieuw.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>De credits van vandaag zijn op</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Vragen is een tijdje gepauzeerd</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Te lang om over te vragen</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Houd je tekst onder %1 tekens en je vraag onder %2.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Te veel vragen deze minuut</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Wacht even en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent is bezig met je andere verzoeken. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Kan Parlavent niet bereiken</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>Er is niets afgeschreven. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>Kan deze vraag niet beantwoorden</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>Er is niets afgeschreven.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Daar kan Parlavent niet mee helpen.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Vragen beantwoordt vragen over deze chat: wat er is gezegd, besloten of gevraagd, of wat dan ook erover.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Vragen beantwoordt vragen over je selectie: wat er staat, wat het betekent, een voorbeeld, of wat dan ook erover.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Vragen werkt met je tekst: vraag het die te schrijven, te wijzigen of uit te leggen.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>Je tekst is veranderd sinds je vraag. Kopieer het antwoord, of vraag het opnieuw.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Deze app neemt geen tekst van Parlavent aan. Kopieer hem en plak hem dan.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Antwoord. %1</translation>
    </message>
</context>
<context>
    <name>AskAnswerArea</name>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>Ask. Waiting for the answer.</source>
        <translation>Vragen. Wachten op het antwoord.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Eronder invoegen · Vervangen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>Kan dit antwoord niet afmaken.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>Je vraag is veranderd. Druk op Enter om hem te beantwoorden.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Je tekst vervangen</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Eronder invoegen</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Het antwoord onder je tekst invoegen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>Het antwoord voorlezen</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Upgraden naar Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Meer nodig? Neem contact op</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Antwoord schrijven</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder schrijven</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Eenvoudig uitleggen</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Voorbeeld geven</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Deze chat samenvatten</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Het geselecteerde bericht beantwoorden</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Verder schrijven waar je tekst ophoudt</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>De hoofdpunten, en wat er van je gevraagd wordt</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>De hoofdpunten, om te lezen</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>Het idee in gewone woorden</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Een echt voorbeeld dat het duidelijk maakt</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Eenvoudig uitleggen</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Voorbeeld geven</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Antwoord schrijven</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder schrijven</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Vraag iets over deze chat…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Vraag iets anders…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Vraag iets over je selectie…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Vraag de AI iets met je tekst te doen…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Vragen over deze chat</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Vragen over de selectie</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Vragen over je tekst</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Rond het inloggen af in je browser</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Deze pagina gaat verder zodra je bent ingelogd.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Kopieert de inloglink, voor een andere browser dan je standaardbrowser.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>In plaats daarvan inloggen met een code</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Als je browser niet naar Parlavent kan terugkeren, toont de pagina een code om hier te plakken.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Plak de code uit je browser</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Log in op de pagina die is geopend, kopieer dan de code en plak die hier.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Inlogcode</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Plak de code</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Er is niets veranderd op deze computer. Begin opnieuw wanneer je zover bent.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Je browser is niet geopend. Kopieer de link en open hem in je browser.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>Controleren tijdens typen?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>Auto-controle staat aan</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Krijg correcties zoals deze terwijl je typt.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Krijg correcties terwijl je typt.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Elke controle kost credits.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Je kunt het altijd uitschakelen via het menu in het systeemvak.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>Deze alinea in het %1 is nog niet gecontroleerd.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>Kan de taal van deze alinea niet bepalen.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1 wordt nog niet gecontroleerd tijdens typen. Selecteer de tekst en druk op de sneltoets voor controleren.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Deze taal wordt nog niet gecontroleerd tijdens typen. Selecteer de tekst en druk op de sneltoets voor controleren.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Deze taal wordt nog niet gecontroleerd tijdens typen. Gebruik ‘Nu controleren’ of de sneltoets.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Uitschakelen in %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Deze chat samenvatten</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1 uur pauzeren</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Voorspellingen uitschakelen</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>In dit tekstveld</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Positie herstellen</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Een probleem melden…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Doorgaan met inloggen</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 is nu de standaard</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Kan je toestemming niet opslaan, dus er is niets verstuurd.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>Wat lezen</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Samenvatten als</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (standaard)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>“%1” als standaard instellen</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Samenvatten in</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Vanaf ongelezen</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Sinds je laatste bericht</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>Laatste %1</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Per onderwerp</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Wie wat zei</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>Op het scherm</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>Geen ongelezen regel</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>Niets erna</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Hier nog niets</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>Niet op het scherm</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 van %2 bericht</numerusform>
            <numerusform>%1 van %2 berichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 bericht</numerusform>
            <numerusform>%1 berichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 bericht is meer dan één samenvatting leest. Het nieuwste (%2) is samengevat, vanaf %3: “%4”</numerusform>
            <numerusform>%1 berichten is meer dan één samenvatting leest. De nieuwste %2 zijn samengevat, vanaf %3: “%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Samenvatten stuurt de berichten op het scherm in %1, met de namen van hun afzenders, naar %2, met jouw sleutel.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Samenvatten stuurt de berichten op het scherm in %1, met de namen van hun afzenders, naar de AI van Parlavent om de samenvatting te schrijven.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>Deze chat samenvatten</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lezen: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Scrol omhoog in de chat om meer te lezen</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>Samenvatten in een andere taal</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Samenvatten als: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Voor je eerste chatsamenvatting</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>Ik ga akkoord met het delen van chatberichten voor samenvattingen.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Kan je toestemming niet opslaan, dus er is niets verstuurd.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Hier zijn geen berichten om te lezen</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Selecteer de berichten en gebruik dan Vragen › Samenvatten.</translation>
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
        <translation>Kan niet bepalen wie welk bericht schreef</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Nog te weinig om samen te vatten. Selecteer de berichten en stel er een vraag over.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent bijwerken</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Te veel verzoeken aan %1. Wacht even en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 is bezet. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 is niet verbonden.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 heeft je sleutel niet geaccepteerd.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>Je tegoed bij %1 is op</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 biedt dit model niet aan.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>Kan %1 niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Deze tekst is niet gecontroleerd</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Kan de instellingen van je AI-dienst niet lezen</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Stel hem in via Instellingen › Modellen.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Voeg hem opnieuw toe in Instellingen › Modellen.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Vul je tegoed aan en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Kies een ander in Instellingen › Modellen.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 weigerde het te controleren.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Auto-controle vindt fouten live, in elke app</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Herschrijf of vertaal wat je selecteert</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Werkt in de talen waarin je schrijft</translation>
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
        <translation>Een controle neemt tot ongeveer %1 tekens. Open het in Write om alles te controleren.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Selecteer tot ongeveer %1 tekens.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>Auto-controle is gepauzeerd tot morgen, wanneer je credits terugkomen.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>Auto-controle is gepauzeerd tot %1, wanneer je credits terugkomen.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Je hebt de %1 credits van vandaag gebruikt.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Je hebt de credits van vandaag gebruikt.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Ze komen terug om %1.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Ze komen morgen terug.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Je aanmelding is verlopen. Log opnieuw in, en Parlavent begint hier, in deze kaart.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Log in en Parlavent begint hier.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>je sleutel</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>je account</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>geen sleutel</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 heeft je sleutel niet geaccepteerd.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 is niet verbonden.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 biedt dit model niet aan.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Kan deze controle niet afmaken</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Log in om met Parlavent te controleren</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>Het is gratis, met 1.000 credits per dag.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Log in om je eigen sleutel te gebruiken</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Je sleutel blijft op deze computer. Je kunt hem weer gebruiken zodra je inlogt, gratis.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Je aanmelding is verlopen. Log opnieuw in om je eigen sleutel te gebruiken.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>Je aanmelding op deze computer is verlopen</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Deze controle is niet verstuurd. Log opnieuw in om met Parlavent te blijven controleren.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>De credits van vandaag zijn op</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent is bezig met je andere verzoeken. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Te lang om te controleren</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Te lang om in één keer te controleren</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Deze tekst is niet gecontroleerd</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Kan de instellingen van je AI-dienst niet lezen</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>Er is niets verstuurd. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent bijwerken</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Deze versie controleert, herschrijft en vertaalt niet meer. Je concepten en instellingen zijn veilig.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent bijwerken…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Voeg hem opnieuw toe in Instellingen › Modellen.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Stel hem in via Instellingen › Modellen.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Kies een ander in Instellingen › Modellen.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Vul je tegoed aan en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>Gepauzeerd zolang beveiligde invoer aan staat.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Je AI-schrijfhulp</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 credits per dag.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>Credits volgen hoeveel de AI van Parlavent voor je leest en schrijft: een controle van een zin kost er een paar, een lange vertaling veel.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Gratis met een account.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Controleer de gegevens van de AI-dienst en het adres: HTTPS, of HTTP op deze computer.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln credit per dag</numerusform>
            <numerusform>%Ln credits per dag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 van %Ln credit vandaag</numerusform>
            <numerusform>%1 van %Ln credits vandaag</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Wordt dagelijks hersteld</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Wordt hersteld om %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Uitgelogd</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Je aanmelding is verlopen</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Log opnieuw in om met Parlavent te blijven controleren.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, uitgelogd. %1. %2</translation>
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
        <translation>Opent %1 in je browser.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>Je account</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Geen sleutel</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent kopieert de selectie bij elke druk en zet daarna je klembord terug.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Elke OpenAI- of Anthropic-compatibele dienst, via HTTPS, of via HTTP op deze computer, zoals Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>API-basisadres</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Een nieuw adres wist de opgeslagen sleutel. Voer hem na het opslaan opnieuw in.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>Sleutelheader</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Modellen — één id | Naam per regel</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Omgevingsvariabele (optioneel)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Extra headers</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Naam: waarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>AI-dienst verwijderen…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>De gegevens en de opgeslagen sleutel worden van deze computer verwijderd.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Mijn gateway</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>Zie hoe %1 werkt</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 van 1: vervang %2 door %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatica</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Correctie %1 voorlezen</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>Uitspraak</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Amerikaans-Engels</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Langzaam</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Suggesties sluiten</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Betekenis zoeken…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Suggesties sluiten</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Je tekst</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (herkend)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Naar:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>Je tekst · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Origineel · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Voorlezen</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>“%1” aan je woordenboek toevoegen</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1” is aan je woordenboek toegevoegd</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Toevoegen van %1 ongedaan maken</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Je woordenboek bevat %1 woord. Verwijder het in Instellingen.</numerusform>
            <numerusform>Je woordenboek bevat %1 woorden. Verwijder er een in Instellingen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Verwijderen van %1 ongedaan maken</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>Je woordenboek</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>Auto-controle slaat deze woorden over, op al je apparaten.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Woord toevoegen of zoeken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Nog geen woorden.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Naar:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent leest nooit wachtwoordvelden.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent leest nooit %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>je Windows-pc</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>je Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>een andere Linux-computer</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>je browser</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>je account</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>Kan de selectie in %1 niet lezen — schrijf of plak hem hier.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>Kan geen selectie lezen — schrijf of plak hem hier.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Plak het hier en druk dan op %1 om het te vertalen.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Bijgewerkt met wijzigingen van %1 om %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>Er was niets geselecteerd — schrijf of plak het hier.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent leest zijn eigen vensters niet — schrijf of plak het hier.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Een concept bevat maximaal 100.000 tekens. De rest is niet geplakt.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Een concept bevat maximaal 100.000 tekens. Verwijder wat tekst om verder te typen.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Upgraden naar Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Opent de prijzenpagina in je browser.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Andere apps zijn buiten bereik</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Je kunt hier nog steeds tekst controleren.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Toegang verlenen…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Opent het configuratievenster, dat het bureaublad om toegang tot toegankelijkheid vraagt.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>Wat verschilt is gemarkeerd. Er gaat niets verloren tot je kiest.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Op deze computer</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Nog niet in je account</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>‘Beide behouden’ slaat jouw versie op als nieuw concept.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Opgeslagen kopie gebruiken</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Mijn versie behouden</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behouden</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Typ of plak tekst en kies dan ‘Concept controleren’. Druk op Ctrl+Enter om te controleren zonder de tekst te verlaten.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Voert dezelfde controle uit die Parlavent op geselecteerde tekst gebruikt.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Concept controleren, niet beschikbaar</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Concept controleren</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>nog niets te controleren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>Concept kopiëren</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Kopieert het hele concept.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Nieuw concept</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (jouw kopie)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Deze afbeelding is groter dan 10 MB.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Afbeeldingen kunnen nu niet worden toegevoegd. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>Je afbeeldingen gebruiken alle %1 van Free. Verwijder er een paar, of upgrade naar Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>Je afbeeldingen gebruiken al je ruimte. Verwijder er een paar om meer toe te voegen.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n afbeelding staat nog niet in je account.</numerusform>
            <numerusform>%n afbeeldingen staan nog niet in je account.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Alleen op deze computer bewaard: geschreven terwijl een ander account was ingelogd</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Op twee plaatsen gewijzigd</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Te lang om te synchroniseren (%1 van %2 teken)</numerusform>
            <numerusform>Te lang om te synchroniseren (%1 van %2 tekens)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Nog niet in je account · zo meteen nieuwe poging</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Nog niet in je account · offline</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Afbeelding niet beschikbaar</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>Niet geüpload.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Afbeelding niet geladen</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n afbeelding kon niet worden geplakt. Kopieer hem apart en plak hem dan hier.</numerusform>
            <numerusform>%n afbeeldingen konden niet worden geplakt. Kopieer ze apart en plak ze dan hier.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Deze afbeelding is groter dan 10 MB.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Een concept bevat maximaal 50 afbeeldingen.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Afbeeldingen kunnen nu niet worden toegevoegd. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Selectie vertalen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Selectie uitspreken</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Selectie controleren</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Selecteer tekst in een willekeurige app.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Kies %1 in het systeemvak.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Druk op %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Demo: je typt en pauzeert, en de volgende woorden verschijnen in blauw na de cursor. Tab neemt een woord over, Shift+Tab de rest, en verder typen negeert ze.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Typ, en pauzeer na een spatie.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>De volgende woorden verschijnen na de cursor, in blauw.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab neemt een woord over.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Shift+Tab neemt de rest over. Typ verder om ze te negeren.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Demo: je typt en pauzeert, en een fout wordt onderstreept. Klikken op de onderstreping toont de correctie, en Accepteren zet hem erin.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Typ zoals je altijd doet.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Pauzeer, en Parlavent controleert de alinea.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Klik op een onderstreping om de correctie te zien, en dan op Accepteren.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Demo: als je tekst selecteert met de muis, verschijnt de snelbalk ernaast. Vertalen toont de vertaling, en de luidspreker leest de tekst voor.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Druk op Vertalen, of op %1 om hem te laten voorlezen.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Selecteer tekst met de muis.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>De snelbalk verschijnt ernaast.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Demo: een woord in een bericht krijgt zijn gebruikelijke betekenis, en dan de betekenis die het in die zin heeft.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Selecteer een woord dat je aan het lezen bent.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Los krijgt het zijn meest gangbare betekenis.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Met omringende context aan wordt ook de zin verstuurd.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Nu krijgt het de betekenis die het hier heeft.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Accepteer elke wijziging, of sla hem over.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Demo: selecteer tekst en kies %1 in het systeemvak, en accepteer of sla dan elke wijziging over.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Demo: selecteer tekst en druk op %1, en accepteer of sla dan elke wijziging over.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Kies een vertaling, en die vervangt je selectie.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Demo: selecteer tekst en kies %1 in het systeemvak, en kies dan een vertaling om hem te vervangen.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Demo: selecteer tekst en druk op %1, en kies dan een vertaling om hem te vervangen.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Demo: selecteer woorden en kies %1 in het systeemvak om te zien hoe elk woord klinkt. Afspelen leest ze voor.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Demo: selecteer woorden en druk op %1 om te zien hoe elk woord klinkt. Afspelen leest ze voor.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Selecteer de woorden.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Zie hoe elk woord klinkt, en druk op Afspelen om het te horen.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 woord</numerusform>
            <numerusform>%L1 woorden</numerusform>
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
        <translation>K%1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Kop</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Lijst met opsommingstekens</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Genummerde lijst</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citaat</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Kop %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Alleen de menu’s en vensters van Parlavent. Het controleert hoe dan ook elke taal waarin je schrijft.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Starten bij opstarten</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent laat het weten als er een update klaarstaat. Jij kiest wanneer je hem installeert.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Wijzigen in Profiel ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Terwijl een nieuwe wordt opgenomen</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc annuleert. Toetsen die je bureaublad al gebruikt, worden geweigerd.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>Dezelfde acties, zonder de toetsen</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menu in het systeemvak</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Selectie controleren, vertalen en uitspreken.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>Opent als er niets is geselecteerd.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Standaard: Ctrl+Shift+Super+D, T en P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Je tekst</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>De geselecteerde tekst voorlezen</translation>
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
        <translation>Parlavent, bezig met controleren</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent kan in %1 geen tekst onderstrepen</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 suggestie</numerusform>
            <numerusform>Parlavent, %L1 suggesties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Vorige of volgende</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent heeft deze app nog niet getest</translation>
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
        <translation>Toon</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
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
        <translation>Toon</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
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
        <translation>Vorige of volgende onderstreping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Laat dit ongewijzigd en gaat naar de volgende.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1 accepteren</numerusform>
            <numerusform>Alle %1 accepteren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Accepteren van %1 correctie ongedaan maken</numerusform>
            <numerusform>Accepteren van %1 correcties ongedaan maken</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: “%2” naar “%3”</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 van %3: vervang %4 door %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Deze tekst is veranderd — de correctie past niet meer.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Correctie %1 voorlezen</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 punt in dit bericht</numerusform>
            <numerusform>%L1 punten in dit bericht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correctie geaccepteerd</numerusform>
            <numerusform>%L1 correcties geaccepteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (was: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>Alle accepteren</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Parlavent-onderstrepingen</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Parlavent-pictogram</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Parlavent-snelbalk voor herschrijven</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>De AI iets vragen over de selectie</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Herschrijven</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>De selectie herschrijven</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>De selectie vertalen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Voorlezen stoppen</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>De selectie voorlezen</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Selectie vervangen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Van %1. Kies de taal van de tekst</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Naar %1. Kies de taal waarin je wilt vertalen</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>herkend</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>recent</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Vertalen naar</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Andere talen</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Kan deze controle niet afmaken</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Kan deze vertaling niet afmaken</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 tot nu toe. De rest wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 tot nu toe. De rest wordt vertaald…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>De rest wordt vertaald…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>De rest wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Vertalen met Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Herschrijven met %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Herschrijven…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Variant %1 voorlezen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Selectie vervangen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 variant</numerusform>
            <numerusform>%L1 varianten</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>De rest wordt vertaald… Dit kan tot een minuut duren.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>De rest wordt gecontroleerd… Dit kan tot een minuut duren.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Vertalen met Parlavent. Dit kan tot een minuut duren.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Herschrijven met %1… Dit kan tot een minuut duren.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Herschrijven… Dit kan tot een minuut duren.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Herschrijven</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Vorige of volgende</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Opnieuw vertalen met</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Opnieuw herschrijven met</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Geselecteerd: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Uitgeklapt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Ingeklapt</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>De geselecteerde tekst voorlezen</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Kan deze vertaling niet afmaken</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Kan deze controle niet afmaken</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>Er kwam geen andere formulering terug.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Upgraden naar Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Meer nodig? Neem contact op</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Opent de upgradepagina in je browser.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Schrijft een e-mail aan de ondersteuning van Parlavent in je mailprogramma.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent bijwerken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Enter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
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
        <translation>Shift</translation>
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
        <translation>Talen zoeken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Geen taal komt overeen met “%1”.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Parlavent start nu automatisch wanneer je op deze computer inlogt.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Suggesties klaar</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Controleren met %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Tekst controleren…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Geen correcties om te tonen</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Geen problemen gevonden</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>%1 suggestie die de opmaak veranderde, is weggelaten.</numerusform>
            <numerusform>%1 suggesties die de opmaak veranderden, zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>Nog 1 die de opmaak veranderde, is weggelaten.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>Nog %1 die de opmaak veranderde, is weggelaten.</numerusform>
            <numerusform>Nog %1 die de opmaak veranderden, zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Write is geopend. Typ of plak tekst en kies dan ‘Concept controleren’.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bewerken…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Model kiezen</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Model voor %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>%1 activeren</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>Controles sturen de geselecteerde tekst dan naar %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactiveren</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>%1 deactiveren</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Stopt met controleren via %1. De sleutel blijft opgeslagen.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Stopt met controleren via %1.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Instellen…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>%1 instellen</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>Voegt een sleutel toe voor %1. Het werkt ook zonder.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Laat zien hoe je %1 verbindt.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Verbinding met %1 verbreken</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>Verwijdert de opgeslagen sleutel voor %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Log in om Parlavent Engine te gebruiken</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>$%1 gebruiken</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Bij elk verzoek gelezen, nooit gekopieerd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Log in om je eigen sleutel te gebruiken.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>Kan geen verbinding maken. Controleer de sleutel en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>API-sleutel</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>API-sleutel van %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Plak je sleutel</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Sleutel ophalen bij %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Opent de API-sleutelpagina van %1 in je browser.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>Meer informatie ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>Meer informatie over je eigen sleutel</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Opent de documentatie van Parlavent in je browser.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>In plaats daarvan $%1 gebruiken</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Leest %1 bij elk verzoek zonder de waarde te kopiëren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Modellen zoeken</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Modellen en AI-diensten zoeken</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>AI-dienst bewerken</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>AI-dienst toevoegen</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Niets komt overeen met “%1”</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Met je Parlavent-account</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Uitgelogd</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>niet verbonden</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>log in om te gebruiken</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 is actief. Controles sturen de geselecteerde tekst nu naar %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 is gedeactiveerd. Controles sturen de geselecteerde tekst niet meer naar %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 verbonden.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Opgeslagen. Kan de sleutel niet controleren bij %1.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>Verbinding met %1 verbroken.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 verwijderd.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>Kan %1 niet wijzigen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Anthropic-compatibel</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>OpenAI-compatibel</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 wordt alleen door %2 gelezen. Gebruik een andere naam.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 hoort meestal bij een andere dienst.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Gebruik een naam die eindigt op _KEY of _TOKEN.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>Je tekst en sleutel gaan naar %1, op deze computer.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>Je tekst en sleutel gaan naar %1, op je lokale netwerk.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>Je tekst en sleutel gaan naar %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP is alleen voor een dienst op deze computer. Gebruik https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Er bestaat al een AI-dienst met deze ID. Kies een andere ID.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>AI-dienst toevoegen…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>AI-diensten</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Controleren met</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Controleren met %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>Je Parlavent-account</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Nieuwe concepten</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Waarmee een concept begint. Elk concept kan ze nog steeds aan- of uitzetten.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-controle</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Grammatica, spelling en toon, gecontroleerd terwijl je typt. Elke controle kost credits.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Voorspellen tijdens typen</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>De volgende woorden na de cursor, in Write op het web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Van jou</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, in je account</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent voor Chrome en Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Auto-controle op elke webpagina</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Toevoegen ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent op het web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Schrijf vanaf elke computer</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Openen ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Alle Parlavent-apps</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle apps</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, browsers en het web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>Alles bekijken ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Parlavent is er voor</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Opent in je standaardbrowser.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Parlavent-sleepgebied</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Antwoord · Mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Een woord overnemen</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>De rest overnemen</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Parlavent-voorspelling</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>Voorspellingen staan uit in dit veld</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Suggestie: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>Voorspellingen zijn hier gepauzeerd tot %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Bedankt. Parlavent leest elke melding zoals deze.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Meldingen zijn nu gepauzeerd.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Meldingslimiet voorlopig bereikt. Bedankt!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Log in om een melding te sturen</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Kan de melding niet versturen. Controleer je verbinding en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Een probleem melden in %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Stuurt %1, %2 en hoe de auto-controle daar werkt. Nooit je tekst.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Stuurt %1 %2, %3 en hoe de auto-controle daar werkt. Nooit je tekst.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Bedankt. Parlavent leest elke melding zoals deze.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Notitie toevoegen (optioneel)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Opent een profiel om te bewerken. Controles beginnen met het standaardprofiel.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nieuw…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>Controles beginnen met dit profiel</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als standaard instellen</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Elke controle met dit profiel beginnen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Schrijfcontext</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Bepaalt de toon van suggesties.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Verandert alleen de toon, nooit grammatica of spelling.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Herschrijfvarianten</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Hoeveel versies Herschrijven je aanbiedt.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Eigen instructies</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Stuurt alleen de toon.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Stuurt de toon van suggesties. De grammaticacontrole blijft hetzelfde.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Optioneel: je toon en stijl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Mijn profiel</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (kopie)</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profiel: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>Controleert dezelfde tekst opnieuw met een ander profiel.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>compact</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>IPA is beschikbaar voor Engelse woorden. Afspelen leest het voor in het %1.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>Geen IPA bekend voor %1. Afspelen leest het toch voor.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>Geen IPA bekend voor %1. Afspelen leest ze toch voor.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Amerikaans-Engels</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 woord</numerusform>
            <numerusform>%L1 woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>IPA is beschikbaar voor Engelse woorden.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a word the note names, in the language&apos;s quotation marks</comment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>PronounceView</name>
    <message>
        <source>Pronounce</source>
        <translation>Uitspraak</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Voorlezen op deze computer</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Terug naar tekst</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Kan de selectie hier niet lezen</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Niets te controleren: alleen getallen, afbeeldingen of code.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>Je **AI-schrijfhulp**
Slimmer werken. **Meer gedaan krijgen.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Parlavent instellen</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Hulptechnologieën</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>Schakel in %1 %2 in.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>Kan Instellingen niet openen. Ga naar %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Opent %1 opnieuw in Instellingen, met de handleiding.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-controle</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Herschrijven</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Voorspellen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Samenvatten</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Fouten worden onderstreept terwijl je typt, in elke app. **Klik op de onderstreping en dan op Accepteren.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Selecteer tekst in een willekeurige app en druk op je sneltoets** om alles in één keer te controleren. Druk er nu op, of klik op de toetsen.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Selecteer je eigen woorden en klik op Herschrijven** om het anders te zeggen.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Selecteer tekst die je leest en klik op Vertalen.** Elke taal.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>De volgende woorden verschijnen na een pauze. **Druk op Tab voor één woord, Shift+Tab voor alles.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Klik op het pictogram in het berichtvak van een chat** om bij te lezen wat je hebt gemist.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Nog niet geopend</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Zet Parlavent aan in de opstarttoepassingen van je bureaublad.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>Kan het opstartitem niet wijzigen. Je kunt het instellen in de opstarttoepassingen van je bureaublad.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Parlavent automatisch starten wanneer je op deze computer inlogt.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Je bent klaar</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Bijna klaar</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Selecteer ergens tekst en druk op je sneltoets, dan controleert Parlavent hem voor je.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>Controles vereisen dat je inlogt op je Parlavent-account. Log in, selecteer dan ergens tekst en druk op je sneltoets.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>Het inloggen is verlopen</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Kan niet inloggen</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Kan Parlavent niet bereiken. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Die code werkte niet. Plak hem opnieuw, of begin opnieuw.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Opent %1 in je browser.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 deelt niet wat je selecteert. Kopieer het en plak het dan in Write.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 credits per dag, gedeeld door al je apparaten</numerusform>
            <numerusform>%1 credits per dag, gedeeld door al je apparaten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Voorlezen in</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Voorlezen in: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>Sleep om te verplaatsen</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Vertalen met Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Opnieuw vertalen met</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Sleep om de grootte te wijzigen. Dubbelklik voor de gewone grootte.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Vertalen met Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Kopiëren · Voorlezen</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Uitgeklapt</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Ingeklapt</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>De betekenis voorlezen</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Voorbeelden</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Kan de betekenis niet vinden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Betekenis zoeken…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Een uitleg van één regel</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>Origineel: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Uitgeklapt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Ingeklapt</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Origineel · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>De geselecteerde tekst voorlezen</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>%1 voorlezen</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>“%1” teruggezet</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>“%1” was al definitief verwijderd.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1” is niet teruggezet. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>“%1” is niet verwijderd. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>“%1” verwijderd</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Recent verwijderd</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>Concepten die in Write of de apps zijn verwijderd, blijven hier 30 dagen en worden daarna definitief verwijderd.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Concepten die op deze computer zijn verwijderd, blijven hier 30 dagen en worden daarna definitief verwijderd.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>‘Recent verwijderd’ in je account is niet geladen. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>De titel van een concept</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>De woorden na de titel</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Hier staat niets.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>“%1” terugzetten</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Nu verwijderen…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>“%1” nu verwijderen…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>“%1” nu verwijderen?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>Dit kan niet worden teruggezet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Nu verwijderen</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Druk op de nieuwe toetsen…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Log in om een melding te sturen</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Meldingen vereisen een gratis account.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Kies een reden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>Wat is er mis? Optioneel</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>Wat is er mis? Optioneel, maximaal 500 tekens</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Kan de melding niet versturen. Controleer je verbinding en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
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
        <translation>Selectie vervangen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Laat deze zin ongewijzigd en gaat naar de volgende.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Het herschrijft het vak hierboven — verder niets.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (was: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>Selectie vervangen</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Bron %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>Deze regel is veranderd — de correctie past niet meer.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>Kan niet naar het klembord kopiëren.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>Kan niet schrijven naar %1.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>Kan niet naar de app schrijven.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Opnieuw inloggen</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Inloggen — het is gratis</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Je AI-schrijfhulp</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Upgraden naar Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>Openen in Write</translation>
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
        <translation>Herschrijven</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>Tekst gewijzigd</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Niet gekopieerd</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Niet geschreven</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Dit kan tot een minuut duren</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 laat Parlavent hier niet schrijven. Kopiëren zet het op het klembord.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Deze app laat Parlavent hier niet schrijven. Kopiëren zet het op het klembord.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Profielen bewerken…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Vriendelijk</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Formeler maken</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Waarderend</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Zelfverzekerd</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Zachter maken</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Informeler maken</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Informeel</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>Onzeker</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>Zekerder maken</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Verontschuldigend</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Minder excuses</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Ongeduldig</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Warmer maken</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Koel</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Beschuldigend</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Teleurgesteld</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Positiever maken</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 versie</numerusform>
            <numerusform>%L1 versies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 suggestie</numerusform>
            <numerusform>%L1 suggesties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 versie om de hele selectie te vervangen, item 1 van %L1. Suggesties klaar</numerusform>
            <numerusform>%L1 versies om de hele selectie te vervangen, item 1 van %L1. Suggesties klaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 zinsuggestie, item 1 van %L1. Suggesties klaar</numerusform>
            <numerusform>%L1 zinsuggesties, item 1 van %L1. Suggesties klaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>%L1 versie over</numerusform>
            <numerusform>%L1 versies over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>%L1 zinsuggestie over</numerusform>
            <numerusform>%L1 zinsuggesties over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>Nog %L1 versie, %L2 in totaal</numerusform>
            <numerusform>Nog %L1 versies, %L2 in totaal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>Nog %L1 zinsuggestie, %L2 in totaal</numerusform>
            <numerusform>Nog %L1 zinsuggesties, %L2 in totaal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: vervang %2 door %3. Bron: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Versie %1 voorlezen</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Zin %1 voorlezen</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Bericht · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Herschrijven</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Iets anders proberen</translation>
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
        <translation>1 uur pauzeren</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Uitschakelen in %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Positie herstellen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Parlavent-snelbalk voor de selectie</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Parlavent-kaart voor de selectie</translation>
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
        <translation>Write openen</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>Er was niets geselecteerd.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Opnieuw inloggen</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Inloggen bij Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Rond het inloggen af in je browser</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Plak de code uit je browser</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>Het inloggen is verlopen</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Kan niet inloggen</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>Je aanmelding is verlopen. Er is niets van deze computer verwijderd.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: 1.000 credits per dag voor elke functie. Je profielen en concepten worden gesynchroniseerd tussen je apparaten.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Dit wordt bijgewerkt als je klaar bent.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Log in op de pagina die is geopend, kopieer dan de code en plak die hier.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Er is niets veranderd op deze computer. Begin opnieuw wanneer je zover bent.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Kan Parlavent niet bereiken. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Die code werkte niet. Plak hem opnieuw, of begin opnieuw.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modellen</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>Wijzigingen gelden meteen</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>Geldt voor je volgende controle</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Werkt in elke app</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Gaat naar de instellingen voor %1.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>Wachten op je browser</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Je aanmelding is verlopen</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 credits per dag.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Dit verwijdert je profielen, concepten, sleutels en instellingen van deze computer en start Parlavent opnieuw vanaf het begin. Wat in je account staat, komt terug als je opnieuw inlogt.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Sommige wijzigingen hebben je account niet bereikt en gaan verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 concept heeft je account niet bereikt. Uitloggen verwijdert het van deze computer.</numerusform>
            <numerusform>%1 concepten hebben je account niet bereikt. Uitloggen verwijdert ze van deze computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>Synchronisatie van Write staat uit, dus je %1 concept staat alleen op deze computer. Uitloggen verwijdert het.</numerusform>
            <numerusform>Synchronisatie van Write staat uit, dus je %1 concepten staan alleen op deze computer. Uitloggen verwijdert ze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Gesynchroniseerd · zojuist</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>Gesynchroniseerd · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchroniseren…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>Niet gesynchroniseerd · offline</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Log opnieuw in om te blijven synchroniseren</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Niet gesynchroniseerd · verwijder een profiel om te synchroniseren</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Niet gesynchroniseerd · zo meteen nieuwe poging</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>De eigen instructies in %1 zijn ingekort tot 200 tekens, het maximum dat een controle gebruikt.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Log in om voorspellingen met je eigen sleutel te gebruiken.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Elke pauze stuurt de alinea naar %1: één verzoek op je sleutel.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Log in om voorspellingen met Parlavent te gebruiken.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>De volgende woorden verschijnen 1 seconde nadat je stopt met typen.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Uit in %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-controle</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Herschrijven en vertalen</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Voorspellingen</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write en profielen</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Je hebt dan geen toegang meer tot:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Uitloggen bij Parlavent?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Je browser is niet geopend. Kopieer de link en open hem in je browser.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>Je browser is niet geopend</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Gebruiksvoorwaarden</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Instellingen voor %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Navigatie van Instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Toegang tot toegankelijkheid verlenen</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Zodat Parlavent de tekst die je selecteert kan lezen, en je geaccepteerde correctie op dezelfde plek kan terugschrijven.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Lees de handleiding ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Lees de handleiding over toegang tot toegankelijkheid</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Opent de documentatie van Parlavent in je browser.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Toegang verlenen…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Vraagt het bureaublad zijn toegankelijkheidsondersteuning in te schakelen, of opent de instellingen ervan.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>Toegang staat aan</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>Wacht op jou in Instellingen</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Volg de handleiding op je scherm. Deze pagina merkt het vanzelf.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Handleiding opnieuw tonen</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>Werkt het nog steeds niet? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>‘Toegang verlenen…’ schakelt het voor je in, of opent Instellingen.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Schakel daar %1 in.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Kom hier terug. Deze pagina merkt het vanzelf.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>Het bureaublad beheert deze schakelaar, niet Parlavent. Je kunt hem daar altijd uitschakelen.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Terug</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Zie wat het doet</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Zes korte demo’s met voorbeelden. Probeer er zoveel als je wilt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>Niets geselecteerd? Dezelfde toetsen openen een nieuw concept.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent vind je in het systeemvak, daarboven.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Starten bij opstarten</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>Probeer het in Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>In minder dan een minuut ingesteld. Daarna is het er wanneer je schrijft.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>Werkt het nog steeds niet?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>De meest waarschijnlijke oplossing eerst. Deze pagina merkt het zodra de toegang aan staat.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Open de toegankelijkheidsinstellingen opnieuw en controleer of de schakelaar aan staat.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Opnieuw openen</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Opent de toegankelijkheidsinstellingen van het bureaublad opnieuw, met de handleiding.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Als het nog steeds niet werkt, sluit Parlavent af en open het opnieuw.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>Kan de instellingen niet openen. Open ze zelf en ga naar %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Terug</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Zie wat het doet</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Huidige stap</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Niet gedaan</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Sluit wanneer je wilt. Het systeemvak onthoudt waar je was.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Inloggen bij Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 credits per dag.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Opent je browser.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Kan Parlavent niet bereiken. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>Wat je in andere apps controleert en typt, wordt naar Parlavent gestuurd.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Je bent ingelogd</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent kon de controles niet naar je account overzetten.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>Parlavent controleert vanaf nu met je account.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Terug</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Je aanmelding is verlopen. Log opnieuw in om je eigen sleutel te gebruiken.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Log in om je eigen sleutel te gebruiken</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Je AI-schrijfhulp</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Je sleutel blijft op deze computer. Je kunt hem weer gebruiken zodra je inlogt, gratis.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Je aanmelding is verlopen. Log opnieuw in, en Parlavent begint hier, in deze kaart.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Log in en Parlavent begint hier.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Auto-controle vindt fouten live, in elke app</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Herschrijf of vertaal wat je selecteert</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Werkt in de talen waarin je schrijft</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Opnieuw inloggen</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Inloggen — het is gratis</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Opent %1 in je browser.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 credits per dag.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Voorlezen stoppen</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Voorlezen</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>Geen stem voor het %1 op deze computer</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, update beschikbaar</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, configuratie niet voltooid</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, bijgewerkt naar %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Parlavent openen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>Je instellingenbestand kon niet worden gelezen. Het is naast %1 bewaard zodat je het kunt bekijken, en Parlavent start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>Je instellingenbestand in %1 kon niet worden gelezen of opzijgezet, dus wijzigingen in de instellingen worden pas bewaard als het is verwijderd.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>De instellingen van Parlavent konden niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Variant %1 van %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>Zin %1 van %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>Zin %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>Versie voor de hele selectie %1 van %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Versie voor de hele selectie %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Meldingen zijn nu gepauzeerd.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Je hebt voorlopig alle meldingen gestuurd die kunnen. Bedankt voor elke melding.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Meldingslimiet voorlopig bereikt. Bedankt!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Log in om een melding te sturen</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Kan de melding niet versturen. Controleer je verbinding en probeer het nog eens.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>Wat is er mis met deze suggestie?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>Wat is er mis met deze herschrijving?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>Wat is er mis met deze vertaling?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>Heeft de controle een fout gemist?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>Wat ging er mis?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>Het was geen fout</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>De vertaling is fout</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>De herschrijving is fout</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>De correctie is fout</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Het veranderde wat ik bedoelde</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Verkeerde toon of taal</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Verkeerde toon</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>Het is beledigend of schadelijk</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Iets anders</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Het miste een fout</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>Het deed niet wat ik vroeg</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>Het is fout of verzonnen</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>Het had niet geweigerd moeten worden</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Stuurt je reden naar Parlavent met deze vraag, je tekst en het antwoord. Parlavent kan ze lezen om het probleem op te lossen.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Stuurt je reden en je vraag naar Parlavent, maar niet je tekst.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Stuurt je reden, niet je tekst of je sleutel.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Stuurt je reden, niet je tekst. Parlavent kan deze controle lezen om het te verbeteren.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Melding verstuurd. Elke melding zoals deze wordt bekeken.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Melding verstuurd. Meldingen zoals deze helpen Vragen te verbeteren.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Melding verstuurd. Elke melding wordt bekeken.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Melding verstuurd. Bedankt!</translation>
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
        <translation>Een reden kiezen verstuurt hem.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Accepteren van %1 correctie ongedaan maken</numerusform>
            <numerusform>Accepteren van %1 correcties ongedaan maken</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Terug naar tekst</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Zet de cursor terug waar hij was, zonder deze beoordeling te sluiten</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Zet de focus terug op de tekst die je selecteerde. De beoordeling blijft open.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1 accepteren</numerusform>
            <numerusform>Alle %1 accepteren</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Alle accepteren</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correctie geaccepteerd</numerusform>
            <numerusform>%L1 correcties geaccepteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Vorige of volgende</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Suggesties sluiten</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Kan deze controle niet afmaken</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Je tekst</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Iets gemist?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Opnieuw controleren met</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Gekopieerd — plak het over “%1”</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 correctie geaccepteerd</numerusform>
            <numerusform>Geaccepteerde correcties: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 versie klaar. Versie 1 van %1.</numerusform>
            <numerusform>Versies klaar: %1. Versie 1 van %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 suggestie klaar. Zin 1 van %1.</numerusform>
            <numerusform>Suggesties klaar: %1. Zin 1 van %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 tot nu toe. De rest wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Zakelijk &amp; financieel</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>Dezelfde correcties met ‘%1’. Profielen veranderen de toon, niet de grammatica.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Geen problemen gevonden</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Geen correcties om te tonen</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>De rest wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Suggesties klaar</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Opnieuw controleren met ‘%1’</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Controleren met %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Selectie wordt gecontroleerd…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 suggestie zou de opmaak hebben veranderd en wordt daarom niet getoond.</numerusform>
            <numerusform>%1 suggesties zouden de opmaak hebben veranderd en worden daarom niet getoond.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 teken</numerusform>
            <numerusform>%1 tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>Nog 1 suggestie zou de opmaak hebben veranderd en wordt daarom niet getoond.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>Nog %1 suggestie zou de opmaak hebben veranderd en wordt daarom niet getoond.</numerusform>
            <numerusform>Nog %1 suggesties zouden de opmaak hebben veranderd en worden daarom niet getoond.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · dit kan tot een minuut duren</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Dit kan tot een minuut duren</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>een tabel</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>een afbeelding</translation>
    </message>
    <message>
        <source>images</source>
        <translation>afbeeldingen</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Dit bevat %1, dus elk deel wordt apart gecontroleerd.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, gecontroleerd door %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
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
        <translation>Samenvatting</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Schrijfprofielen</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Elke computer houdt zijn eigen standaard.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Je concepten, op al je apparaten en op het web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Zet er een uit om hem alleen op deze computer te houden.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Klinkt</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Past bij %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>Niet helemaal passend voor %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Herschrijft de tekst in een toon die bij %1 past.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (herkend)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Van %1. Kies de taal van de tekst</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Naar %1. Kies de taal waarin je wilt vertalen</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>herkend</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>jouw taal</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>recent</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Vertalen naar</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Andere talen…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Profielen bewerken…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Kan de betekenis niet vinden.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Vertalen naar het %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Te lang om te vertalen</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Selecteer minder tekst.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>“%1” is al %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Te kort om zeker te zijn van de taal.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Log in om te vertalen</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>Naar welke taal moet %1 worden vertaald?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Kies het één keer. Daarna worden andere talen naar het %1 vertaald.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>Geen woorden om te vertalen</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Selecteer een paar woorden.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Te veel vertalingen deze minuut. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Kan Parlavent niet bereiken</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Deze vertaling is niet verstuurd. Log opnieuw in om verder te vertalen.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Kan deze vertaling niet afmaken</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Afkorting van</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Uitdrukking</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Vaste uitdrukking</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zin</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 tot nu toe. De rest wordt vertaald…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Vertalen uit</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Versie %1 van %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Versie %1 voorlezen</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Bezig met vertalen</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Via Diensten</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Je tekst</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Dit kwam via Diensten, dus er wordt niets teruggeschreven. Gebruik in plaats daarvan Kopiëren.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>Kopiëren zet de vertaling op het klembord.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 laat Parlavent hier niet schrijven. Kopiëren zet het op het klembord.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Deze app laat Parlavent hier niet schrijven. Kopiëren zet het op het klembord.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Kies een taal…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Vertalen naar %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Upgraden naar Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Meer nodig? Neem contact op</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Kan de selectie hier niet lezen</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Kopieer het en plak het dan in Write.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Write openen</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Een pagina die je leest</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Spaans → Engels</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Vorige of volgende</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Opnieuw controleren met</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Vertalen met Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Kan deze vertaling niet afmaken</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Een reden kiezen verstuurt hem.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Terug naar tekst</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Zet de focus terug op de tekst die je selecteerde. De kaart blijft open.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Bron %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Uitspreken</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nieuw concept</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent-hulp</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Parlavent afsluiten · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent afsluiten</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 van 1.000 credits vandaag</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent overal</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Opent in je standaardbrowser.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Configuratie voltooien</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Configuratie voltooien, %1 van %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Inloggen…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent bijwerken…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Configuratie voltooien</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Probleem met sneltoets</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Markeringen tijdens typen</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1 uur pauzeren</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Selectie controleren</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Selectie vertalen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Selectie uitspreken</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nieuw concept</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent voor Chrome en Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent op het web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Alle Parlavent-apps</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>‘Bijgewerkt’ verbergen</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent-hulp</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent afsluiten</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Bijgewerkt naar %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Wat is er nieuw ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Bijgewerkt naar %1, Wat is er nieuw</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Opent wat er in deze versie is veranderd, in het wijzigingslogboek van Parlavent, in je standaardbrowser.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent bijwerken…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-controle</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 bereikt Parlavent niet…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Tot %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Selectie controleren</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Selectie vertalen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Selectie uitspreken</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Nieuw bericht · Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent bijwerken</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Deze versie controleert, herschrijft en vertaalt niet meer. Je concepten en instellingen zijn veilig.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 is beschikbaar</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Je hebt %1. Parlavent downloadt de nieuwe versie, controleert hem en start opnieuw.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Je hebt %1. Haal de nieuwe versie op de downloadpagina.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installeren en opnieuw starten</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Release-opmerkingen ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Opent wat er in deze versie is veranderd, in je standaardbrowser.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Herschrijfvarianten</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Hoeveel herschrijvingen er worden getoond, 1 tot 10.</translation>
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
        <translation>Concept</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Typ of plak iets…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Toch sluiten</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nieuw concept</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>“%1” is niet opgeslagen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 zijn niet opgeslagen</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Deze computer heeft geen ruimte meer. Kopieer eerst de tekst, of houd het venster open.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent kon het niet op deze computer opslaan. Kopieer eerst de tekst, of houd het venster open.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1” is niet teruggezet. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>“%1” is verplaatst naar Recent verwijderd.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Verwijderen van “%1” ongedaan maken</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>Kan dit concept niet opslaan — deze computer heeft geen ruimte meer.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>Kan dit concept niet opslaan.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Het blijft hier open en wordt opgeslagen zodra er ruimte is.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Het blijft hier open en wordt opgeslagen bij je volgende wijziging.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 van %2 teken</numerusform>
            <numerusform>%1 van %2 tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Eén controle neemt ongeveer %1 tekens.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>De eerste %1 controleren</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>of selecteer minder</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>of selecteer het deel dat je gecontroleerd wilt hebben</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Selectie controleren</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Concept controleren</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>Nog %1 van %2 credit over vandaag.</numerusform>
            <numerusform>Nog %1 van %2 credits over vandaag.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Selectie · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Elke alinea die je wijzigt, wordt 1 s nadat je stopt met typen gecontroleerd. Elk verzoek kost credits.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>“%1” is niet teruggezet: het kon niet op deze computer worden opgeslagen. Probeer het opnieuw zodra dat weer kan.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>Kan het concept “%1” niet openen. Het blijft ongewijzigd in de map Drafts.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Afgelopen 7 dagen</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 concept</numerusform>
            <numerusform>%L1 concepten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Tijdens typen</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Opnieuw controleren met</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Beoordeling sluiten</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Iets gemist?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1” is aan je woordenboek toegevoegd</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Nog niets om mee te controleren</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 controleert</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 antwoordde niet</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>Gecontroleerd in %1 s</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>Accepteren wijzigt alleen dit concept. %1 maakt het ongedaan.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Concepten</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Zijbalk verbergen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Concepten zoeken</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Op twee plaatsen gewijzigd</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Terug naar concepten</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Recent verwijderd</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Concepten die in de afgelopen 30 dagen zijn verwijderd. Je kunt ze terugzetten.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>In je account</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Op deze computer</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>Zijbalk tonen</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Niet opgeslagen</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-controle</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nieuw concept</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Nieuw concept (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Concept verwijderen</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>Auto-controle inschakelen?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Gebruiken voor al mijn concepten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>Nog 1 dag</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>Nog %1 dag</numerusform>
            <numerusform>Nog %1 dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>“%1” gewijzigd in %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Opgeslagen vanuit %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 concept</numerusform>
            <numerusform>%L1 concepten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Nieuw concept</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Je tekst voorlezen</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Juridisch</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Precies, formeel en voorzichtig met aansprakelijkheid. Markeert voorbehouden die vrijblijvend kunnen overkomen.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Medisch &amp; zorg</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Precies en bewust van regelgeving. Markeert formuleringen die in een klinische omgeving verkeerd kunnen worden begrepen.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Technologie &amp; techniek</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Direct en beknopt. Vaktermen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Zakelijk &amp; financieel</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Professioneel en resultaatgericht, met een gemiddelde formaliteit.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Marketing &amp; creatief</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Overtuigend en boeiend, met een flexibele merkstem en ontspannen formaliteit.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Academisch &amp; onderzoek</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Formeel en voorzichtig met voorbehouden. Bewaart onderscheid zoals “wijst op” tegenover “bewijst”.</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Klantenservice &amp; support</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Warm en empathisch. Verkiest gewone taal boven jargon.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Informeel &amp; persoonlijk</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Ontspannen. Spreektaal en alledaagse uitdrukkingen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Overheid &amp; publieke sector</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Formeel en beleidsbewust. Markeert partijdige framing, en alles wat als een officieel standpunt kan worden gelezen.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Onderwijs &amp; instructie</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Duidelijk, bemoedigend en passend bij de leeftijd. Verkiest eenvoudige, ondersteunende formuleringen.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>HR &amp; personeelszaken</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Empathisch maar precies over beleid. Markeert riskante of ongevoelige formuleringen rond prestaties, verlof en conflicten.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Journalistiek &amp; redactie</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>AP-stijl: actieve vorm, beknopt. Markeert passieve constructies en weggestopte kernpunten.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Verkoop &amp; acquisitie</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Stellig en overtuigend. Markeert voorbehouden die een oproep tot actie verzwakken.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consultancy</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Gestructureerd en beknopt voor bestuurders, met de kern voorop. Markeert wijdlopige redeneringen.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>Non-profit &amp; subsidieaanvragen</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Missiegedreven en resultaatgericht voor financiers. Markeert vage claims over impact.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Vastgoed</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Overtuigend maar feitelijk en bewust van informatieplicht. Markeert claims die als garantie overkomen.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Horeca &amp; reizen</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Warm, zintuiglijk en servicegericht. Markeert vlakke of zakelijke formuleringen.</translation>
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
        <translation>Typ om een woord te zoeken. Toevoegen bewaart wat je hebt getypt.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Geen resultaat.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Eén woord, zonder spaties.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Eén woord, maximaal %1 teken.</numerusform>
            <numerusform>Eén woord, maximaal %1 tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>“%1” staat al in je woordenboek.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Je woordenboek bevat %1 woord. Verwijder het om een ander toe te voegen.</numerusform>
            <numerusform>Je woordenboek bevat %1 woorden. Verwijder er een om een ander toe te voegen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Nog niet in je account · offline</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Nog niet in je account · zo meteen nieuwe poging</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” verwijderd</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>Je woordenboek is vol. Verwijder een woord om “%1” terug te zetten.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 woord</numerusform>
            <numerusform>%L1 woorden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Zelfde als je bureaublad (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>Je bureaublad wilde het opstartitem niet wijzigen. Je kunt het zelf instellen in de opstartinstellingen van je bureaublad.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Parlavent automatisch starten wanneer je inlogt.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Start Parlavent opnieuw om over te schakelen naar %1.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent schakelt over naar %1 wanneer het weer wordt geopend.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Een profiel heeft een naam nodig.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Er is al een ander profiel met de naam “%1”.</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — standaard</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>Controles beginnen met dit profiel. Je kunt wisselen tijdens de beoordeling.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>Controles beginnen met %1, de standaard. Je kunt wisselen tijdens de beoordeling.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>“%1” verwijderen?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>“%1” wordt de standaard. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Alleen de eerste %1 tekens worden gebruikt.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Maximaal %1 profiel.</numerusform>
            <numerusform>Maximaal %1 profielen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Een kopie van dit profiel maken</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Een profiel maken met de standaardinstellingen</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Een controle heeft minstens één profiel nodig.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Dit profiel verwijderen</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Controleert de tekst die je selecteert, in elke app.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Eén druk controleert</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Vertaalt de tekst die je selecteert. Het gebruikt je controles niet.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Eén druk vertaalt</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Laat horen hoe elk woord klinkt, en leest het voor.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Eén druk leest voor met</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Selectie vertalen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Selectie uitspreken</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Selectie controleren</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>de standaard</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>Je bureaublad gebruikt %1 al, dus het bereikt Parlavent nooit. Wijzig het in de toetsenbordinstellingen van je bureaublad, of neem een andere op.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 staat niet op de huidige toetsenbordindeling, dus Parlavent kan hem niet gebruiken. Schakel terug naar de vorige indeling, neem een andere op, of gebruik %2 in het menu in het systeemvak.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>Je bureaublad heeft %1 niet aan Parlavent gegeven — misschien heeft een andere app hem geclaimd. Neem een andere op, of gebruik %2 in het menu in het systeemvak.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>Je bureaublad gebruikt %1 al, dus het zou Parlavent nooit bereiken. Wijzig het in de toetsenbordinstellingen van je bureaublad, of druk op een andere.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 is al in gebruik voor ‘%2’. Druk op een andere.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Sneltoets voor %1 wordt opgenomen. Druk op de nieuwe, of op Esc om te annuleren.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Sneltoets voor %1, %2. Druk om een nieuwe op te nemen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>Naar %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>al het andere → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Eén zin tegelijk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Zet de sneltoetsen voor Controleren, Vertalen en Uitspreken terug naar %1, T en P.</translation>
    </message>
</context>
</TS>
