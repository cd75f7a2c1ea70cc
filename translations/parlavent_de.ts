<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Neuigkeiten ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Öffnet die Änderungen dieser Version im Änderungsprotokoll von Parlavent in Ihrem Standardbrowser.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Sie wissen, was Sie meinen. Parlavent hilft Ihnen, es gut zu schreiben – in Ihrer Sprache.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Anonyme App-Ergebnisse teilen</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Ob die Auto-Prüfung in jeder App und Version funktioniert. Niemals Ihr Text.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Sucht nach einer neueren Version von Parlavent.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Hilfe ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Öffnet die Dokumentation von Parlavent in Ihrem Standardbrowser.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Feedback senden ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Öffnet die Feedback-Seite von Parlavent in Ihrem Standardbrowser.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Support-Infos kopieren</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Kopiert die Version von Parlavent, Ihr Linux und womit Sie prüfen, zum Einfügen, wenn Sie dem Support schreiben. Es wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Listet die Open-Source-Projekte auf, auf denen Parlavent aufbaut.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Erfordert Debian 12, Ubuntu 24.04 oder ein neueres Linux mit X11.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>Einstellungen werden geöffnet…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Barrierefreiheit einschalten</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent liest Ihren Text über die Barrierefreiheitsunterstützung des Desktops. Es kann sie für Sie einschalten.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>Für mich einschalten</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>Nicht in den Einstellungen?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>Schon eingeschaltet?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>Selbst einschalten</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Manche Desktops haben diesen Schalter nicht in den Einstellungen. Führen Sie dies in einem Terminal aus:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Zurück</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>Eingeschaltet, aber es wartet noch?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>Der Desktop startet seine Barrierefreiheitsunterstützung, wenn Sie sich anmelden.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Speichern Sie Ihre Arbeit, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Öffnen Sie **Parlavent** erneut.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>Zugriff ist eingeschaltet</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Zurück zu Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Apps, die Sie vorher geöffnet haben, müssen eventuell neu gestartet werden.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Parlavent-Anleitung</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Zugriff auf die Barrierefreiheit gewährt. Parlavent kann jetzt den Text lesen, den Sie in anderen Apps auswählen.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Einstellungen › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>Die Einstellungen konnten nicht geöffnet werden. Gehen Sie zu %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent kann Text in anderen Apps prüfen.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent kann Text in anderen Apps erst prüfen, wenn Sie den Zugriff gewähren.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Einstellungen öffnen ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Zugriff gewähren…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Öffnet %1 in den Einstellungen, wo Sie den Zugriff ausschalten können.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Öffnet das Einrichtungsfenster, das den Desktop um Zugriff auf die Barrierefreiheit bittet.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Zugriff auf die Barrierefreiheit</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Gewährt</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Nicht gewährt</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Anmeldecode</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Code einfügen</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent ist nicht erreichbar. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Öffnet Ihren Browser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Kopiert den Anmeldelink, für einen anderen Browser als Ihren Standardbrowser.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Stattdessen mit einem Code anmelden</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Wenn Ihr Browser nicht zu Parlavent zurückkehren kann, zeigt die Seite einen Code, den Sie hier einfügen.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Abmelden…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Heutige Credits</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Abo verwalten…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Auf Velto upgraden ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Öffnet Ihren Tarif in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Öffnet die Upgrade-Seite in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>Konto, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>Wechselt zu den Kontoeinstellungen.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Bei Parlavent angemeldet.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Hinweise zu Drittanbietern</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>In dieser Kopie von Parlavent fehlen die Hinweise zu Drittanbietern.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>In %1 einschalten</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>Es konnte nicht nach Updates gesucht werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Diese Kopie von Parlavent hat keinen Update-Feed. Updates kommen von dort, wo Sie sie installiert haben.</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (Build %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Folgen Sie der Einstellung Ihres Desktops, oder legen Sie Parlavent auf hell oder dunkel fest.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Erscheinungsbild: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Auto-Prüfung</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Grammatik, Rechtschreibung und Ton, geprüft beim Tippen. Ist sie aus, prüft „Jetzt prüfen“ trotzdem.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Beim Tippen vorhersagen</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Überall einschalten</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Schnellleiste an ausgewähltem Text</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Übersetzen und Vorlesen neben dem, was Sie mit der Maus auswählen. Es wird nichts gesendet, bis Sie eines davon drücken.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Umgebenden Kontext einbeziehen</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Sendet den ganzen Satz für mehr Genauigkeit.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>Auto-Prüfung und Schnellleiste auf Webseiten gibt es mit der Erweiterung.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Erweiterung holen ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Öffnet den Chrome Web Store in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Ausgeschaltet in</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Niemals in Passwortfeldern und Passwortmanagern, Code-Editoren, Terminals oder Banking-Apps.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>In den Einstellungen ändern</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Öffnet Einstellungen › Apps.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Umgebender Kontext an**: sendet den ganzen Satz für mehr Genauigkeit.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Umgebender Kontext aus**: Nur die ausgewählten Wörter werden gesendet.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Sendet den ganzen Satz für mehr Genauigkeit.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Umgebender Kontext: an</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Umgebender Kontext: aus</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Zu viele Fragen, bei denen Parlavent nicht helfen konnte. Versuchen Sie es in %n Minute erneut.</numerusform>
            <numerusform>Zu viele Fragen, bei denen Parlavent nicht helfen konnte. Versuchen Sie es in %n Minuten erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Die heutigen Credits sind aufgebraucht</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Fragen ist eine Weile pausiert</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Zu lang für eine Frage</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Halten Sie Ihren Text unter %1 Zeichen und Ihre Frage unter %2.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Zu viele Fragen in dieser Minute</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Warten Sie einen Moment und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent ist mit Ihren anderen Anfragen beschäftigt. Versuchen Sie es gleich erneut.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Parlavent ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>Es wurde nichts berechnet. Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>Diese Frage konnte nicht beantwortet werden</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>Es wurde nichts berechnet.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Dabei kann Parlavent nicht helfen.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Fragen beantwortet Fragen zu diesem Chat: was gesagt, entschieden oder gefragt wurde, oder alles andere dazu.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Fragen beantwortet Fragen zu Ihrer Auswahl: was sie sagt, was sie bedeutet, ein Beispiel oder alles andere dazu.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Fragen arbeitet mit Ihrem Text: Lassen Sie ihn schreiben, ändern oder erklären.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>Ihr Text hat sich seit Ihrer Frage geändert. Kopieren Sie die Antwort, oder fragen Sie erneut.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Diese App nimmt keinen Text von Parlavent an. Kopieren Sie ihn und fügen Sie ihn dann ein.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Antwort. %1</translation>
    </message>
</context>
<context>
    <name>AskAnswerArea</name>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Eingabe</translation>
    </message>
    <message>
        <source>Ask. Waiting for the answer.</source>
        <translation>Fragen. Warten auf die Antwort.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Darunter einfügen · Ersetzen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>Diese Antwort konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>Ihre Frage hat sich geändert. Drücken Sie die Eingabetaste, um sie zu beantworten.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Ihren Text ersetzen</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Darunter einfügen</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Die Antwort unter Ihrem Text einfügen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>Die Antwort vorlesen</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Auf Velto upgraden ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Brauchen Sie mehr? Kontaktieren Sie uns</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Antwort schreiben</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiterschreiben</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Einfach erklären</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Beispiel geben</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Diesen Chat zusammenfassen</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Die ausgewählte Nachricht beantworten</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Dort weiterschreiben, wo Ihr Text endet</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>Die wichtigsten Punkte und was von Ihnen erwartet wird</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>Die wichtigsten Punkte zum Lesen</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>Die Idee in einfachen Worten</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Ein echtes Beispiel, das es verständlich macht</translation>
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
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Einfach erklären</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Beispiel geben</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Antwort schreiben</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiterschreiben</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Zu diesem Chat fragen…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Etwas anderes fragen…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Zu Ihrer Auswahl fragen…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Die KI bitten, etwas mit Ihrem Text zu tun…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Zu diesem Chat fragen</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Zur Auswahl fragen</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Zu Ihrem Text fragen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Schließen Sie die Anmeldung in Ihrem Browser ab</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Diese Seite geht weiter, sobald Sie angemeldet sind.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Kopiert den Anmeldelink, für einen anderen Browser als Ihren Standardbrowser.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Stattdessen mit einem Code anmelden</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Wenn Ihr Browser nicht zu Parlavent zurückkehren kann, zeigt die Seite einen Code, den Sie hier einfügen.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Fügen Sie den Code aus Ihrem Browser ein</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Melden Sie sich auf der geöffneten Seite an, kopieren Sie dann den Code und fügen Sie ihn hier ein.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Anmeldecode</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Code einfügen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Auf diesem Computer hat sich nichts geändert. Beginnen Sie erneut, wenn Sie so weit sind.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Ihr Browser hat sich nicht geöffnet. Kopieren Sie den Link und öffnen Sie ihn in Ihrem Browser.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>Beim Tippen prüfen?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>Auto-Prüfung ist an</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Erhalten Sie solche Korrekturen beim Tippen.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Erhalten Sie Korrekturen beim Tippen.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Jede Prüfung verbraucht Credits.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Sie können sie jederzeit im Menü im Infobereich ausschalten.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>Dieser Absatz auf %1 wurde noch nicht geprüft.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>Die Sprache dieses Absatzes ist nicht erkennbar.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1 wird noch nicht beim Tippen geprüft. Wählen Sie den Text aus und drücken Sie das Tastenkürzel zum Prüfen.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Diese Sprache wird noch nicht beim Tippen geprüft. Wählen Sie den Text aus und drücken Sie das Tastenkürzel zum Prüfen.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Diese Sprache wird noch nicht beim Tippen geprüft. Verwenden Sie „Jetzt prüfen“ oder das Tastenkürzel.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>In %1 ausschalten</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Diesen Chat zusammenfassen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1 Stunde pausieren</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Für 1 Stunde</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Vorhersagen ausschalten</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>In diesem Textfeld</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position zurücksetzen</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Problem melden…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Weiter zur Anmeldung</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 ist jetzt der Standard</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Ihre Zustimmung konnte nicht gespeichert werden, daher wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>Was lesen</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Zusammenfassen als</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>„%1“ als Standard festlegen</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Zusammenfassen auf</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Ab ungelesen</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Seit Ihrer letzten Nachricht</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>Letzte %1</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Nach Thema</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>Kurzfassung</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Wer was gesagt hat</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>Auf dem Bildschirm</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>Keine ungelesene Zeile</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>Nichts danach</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Hier noch nichts</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>Nicht auf dem Bildschirm</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 von %2 Nachricht</numerusform>
            <numerusform>%1 von %2 Nachrichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 Nachricht</numerusform>
            <numerusform>%1 Nachrichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 Nachricht ist mehr, als eine Zusammenfassung liest. Die neueste %2 wurde zusammengefasst, ab %3: „%4“</numerusform>
            <numerusform>%1 Nachrichten sind mehr, als eine Zusammenfassung liest. Die neuesten %2 wurden zusammengefasst, ab %3: „%4“</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Zusammenfassen sendet die Nachrichten auf dem Bildschirm in %1 mit den Namen ihrer Absender an %2, mit Ihrem Schlüssel.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Zusammenfassen sendet die Nachrichten auf dem Bildschirm in %1 mit den Namen ihrer Absender an die KI von Parlavent, die die Zusammenfassung schreibt.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>Diesen Chat zusammenfassen</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lesen: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Scrollen Sie im Chat nach oben, um mehr zu lesen</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>In einer anderen Sprache zusammenfassen</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Zusammenfassen als: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Vor Ihrer ersten Chat-Zusammenfassung</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>Ich bin einverstanden, Chat-Nachrichten für Zusammenfassungen zu teilen.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Ihre Zustimmung konnte nicht gespeichert werden, daher wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Hier gibt es keine Nachrichten zu lesen</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Wählen Sie die Nachrichten aus und verwenden Sie dann Fragen › Zusammenfassen.</translation>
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
        <translation>Es war nicht erkennbar, wer welche Nachricht geschrieben hat</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Noch zu wenig zum Zusammenfassen. Wählen Sie die Nachrichten aus und stellen Sie eine Frage dazu.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent aktualisieren</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Zu viele Anfragen an %1. Warten Sie einen Moment und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 ist ausgelastet. Versuchen Sie es bald erneut.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 ist nicht verbunden.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 hat Ihren Schlüssel nicht akzeptiert.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>Ihr Guthaben bei %1 ist aufgebraucht</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 bietet dieses Modell nicht an.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>%1 ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Dieser Text wurde nicht geprüft</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Ihre KI-Dienst-Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Richten Sie ihn unter Einstellungen › Modelle ein.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Fügen Sie ihn unter Einstellungen › Modelle erneut hinzu.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Laden Sie Guthaben auf und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Wählen Sie unter Einstellungen › Modelle ein anderes.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 hat die Prüfung abgelehnt.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Die Auto-Prüfung findet Fehler live, in jeder App</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Auswahl umformulieren oder übersetzen</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funktioniert in den Sprachen, in denen Sie schreiben</translation>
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
        <translation>Eine Prüfung umfasst bis zu etwa %1 Zeichen. Öffnen Sie den Text in Write, um alles zu prüfen.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Wählen Sie bis zu etwa %1 Zeichen aus.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>Die Auto-Prüfung ist bis morgen pausiert, wenn Ihre Credits zurückkommen.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>Die Auto-Prüfung ist bis %1 pausiert, wenn Ihre Credits zurückkommen.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Sie haben die heutigen %1 Credits verbraucht.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Sie haben die heutigen Credits verbraucht.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Sie kommen um %1 zurück.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Sie kommen morgen zurück.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Ihre Anmeldung ist abgelaufen. Melden Sie sich erneut an, dann startet Parlavent hier, in dieser Karte.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Melden Sie sich an, dann startet Parlavent hier.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>Ihr Schlüssel</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>Ihr Konto</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>kein Schlüssel</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 hat Ihren Schlüssel nicht akzeptiert.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 ist nicht verbunden.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 bietet dieses Modell nicht an.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Diese Prüfung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Melden Sie sich an, um mit Parlavent zu prüfen</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>Es ist kostenlos, mit 1.000 Credits pro Tag.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Melden Sie sich an, um Ihren eigenen Schlüssel zu verwenden</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Ihr Schlüssel bleibt auf diesem Computer. Sie können ihn wieder verwenden, sobald Sie sich angemeldet haben, kostenlos.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Ihre Anmeldung ist abgelaufen. Melden Sie sich erneut an, um Ihren eigenen Schlüssel zu verwenden.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>Ihre Anmeldung auf diesem Computer ist abgelaufen</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Diese Prüfung wurde nicht gesendet. Melden Sie sich erneut an, um weiter mit Parlavent zu prüfen.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Die heutigen Credits sind aufgebraucht</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent ist mit Ihren anderen Anfragen beschäftigt. Versuchen Sie es gleich erneut.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Zu lang zum Prüfen</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Zu lang, um alles auf einmal zu prüfen</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Dieser Text wurde nicht geprüft</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Ihre KI-Dienst-Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>Es wurde nichts gesendet. Versuchen Sie es gleich erneut.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent aktualisieren</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Diese Version kann nicht mehr prüfen, umformulieren oder übersetzen. Ihre Entwürfe und Einstellungen sind sicher.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent aktualisieren…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Fügen Sie ihn unter Einstellungen › Modelle erneut hinzu.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Richten Sie ihn unter Einstellungen › Modelle ein.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Wählen Sie unter Einstellungen › Modelle ein anderes.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Laden Sie Guthaben auf und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>Pausiert, solange die sichere Eingabe aktiv ist.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Ihr KI-Schreibbegleiter</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 Credits pro Tag.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>Credits richten sich danach, wie viel die KI von Parlavent für Sie liest und schreibt: Die Prüfung eines Satzes kostet wenige, eine lange Übersetzung viele.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Kostenlos mit einem Konto.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Prüfen Sie die Angaben des KI-Dienstes und seine Adresse: HTTPS, oder HTTP auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln Credit pro Tag</numerusform>
            <numerusform>%Ln Credits pro Tag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 von %Ln Credit heute</numerusform>
            <numerusform>%1 von %Ln Credits heute</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Wird täglich zurückgesetzt</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Wird um %1 zurückgesetzt</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Ihre Anmeldung ist abgelaufen</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Melden Sie sich erneut an, um weiter mit Parlavent zu prüfen.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, abgemeldet. %1. %2</translation>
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
        <translation>Öffnet %1 in Ihrem Browser.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>Ihr Konto</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Kein Schlüssel</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent kopiert die Auswahl bei jedem Drücken und stellt dann Ihre Zwischenablage wieder her.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Jeder OpenAI- oder Anthropic-kompatible Dienst, über HTTPS oder über HTTP auf diesem Computer, etwa Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>API-Stammadresse</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Eine neue Adresse löscht den gespeicherten Schlüssel. Geben Sie ihn nach dem Speichern erneut ein.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>Schlüssel-Header</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Modelle – eine ID | Name pro Zeile</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Umgebungsvariable (optional)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Zusätzliche Header</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Name: Wert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>KI-Dienst entfernen…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 entfernen?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>Seine Angaben und der gespeicherte Schlüssel werden von diesem Computer gelöscht.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Mein Gateway</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>So funktioniert %1</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 von 1: %2 durch %3 ersetzen</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatik</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Korrektur %1 vorlesen</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>Aussprache</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>US-Englisch</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Langsam</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Vorschläge schließen</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Bedeutung wird gesucht…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Vorschläge schließen</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Ihr Text</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (erkannt)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>Ihr Text · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>„%1“ zu Ihrem Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>„%1“ wurde zu Ihrem Wörterbuch hinzugefügt</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Hinzufügen von %1 rückgängig machen</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Ihr Wörterbuch enthält %1 Wort. Entfernen Sie eines in den Einstellungen.</numerusform>
            <numerusform>Ihr Wörterbuch enthält %1 Wörter. Entfernen Sie eines in den Einstellungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Entfernen von %1 rückgängig machen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>Ihr Wörterbuch</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>Die Auto-Prüfung überspringt diese Wörter, auf all Ihren Geräten.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Wort hinzufügen oder suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Noch keine Wörter.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Nach:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent liest niemals Passwortfelder.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent liest niemals %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>Ihrem Windows-PC</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>Ihrem Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>einem anderen Linux-Computer</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>Ihrem Browser</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>Ihrem Konto</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>Die Auswahl in %1 konnte nicht gelesen werden – schreiben oder fügen Sie den Text stattdessen hier ein.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>Eine Auswahl konnte nicht gelesen werden – schreiben oder fügen Sie den Text stattdessen hier ein.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Fügen Sie den Text hier ein und drücken Sie dann %1, um ihn zu übersetzen.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Aktualisiert mit Änderungen von %1 um %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>Es war nichts ausgewählt – schreiben oder fügen Sie den Text stattdessen hier ein.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent liest seine eigenen Fenster nicht – schreiben oder fügen Sie den Text stattdessen hier ein.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Ein Entwurf fasst bis zu 100.000 Zeichen. Der Rest wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Ein Entwurf fasst bis zu 100.000 Zeichen. Löschen Sie etwas Text, um weiterzuschreiben.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Auf Velto upgraden ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Öffnet die Preisseite in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Andere Apps sind nicht erreichbar</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Sie können Text weiterhin hier prüfen.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Zugriff gewähren…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Öffnet das Einrichtungsfenster, das den Desktop um Zugriff auf die Barrierefreiheit bittet.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>Unterschiede sind hervorgehoben. Es geht nichts verloren, bis Sie wählen.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Noch nicht in Ihrem Konto</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>„Beide behalten“ speichert Ihre Fassung als neuen Entwurf.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Gespeicherte Kopie verwenden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Tippen oder fügen Sie Text ein und wählen Sie dann „Entwurf prüfen“. Drücken Sie Strg+Eingabe, um zu prüfen, ohne den Text zu verlassen.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Führt dieselbe Prüfung aus, die Parlavent für ausgewählten Text verwendet.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Entwurf prüfen, nicht verfügbar</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Entwurf prüfen</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>noch nichts zu prüfen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>Entwurf kopieren</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Kopiert den ganzen Entwurf.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (Ihre Kopie)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Dieses Bild ist größer als 10 MB.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Bilder können gerade nicht hinzugefügt werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>Ihre Bilder belegen die gesamten %1 von Free. Löschen Sie einige, oder upgraden Sie auf Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>Ihre Bilder belegen Ihren gesamten Speicherplatz. Löschen Sie einige, um weitere hinzuzufügen.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n Bild ist noch nicht in Ihrem Konto.</numerusform>
            <numerusform>%n Bilder sind noch nicht in Ihrem Konto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Nur auf diesem Computer: geschrieben, während ein anderes Konto angemeldet war</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>An zwei Stellen geändert</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Zu lang zum Synchronisieren (%1 von %2 Zeichen)</numerusform>
            <numerusform>Zu lang zum Synchronisieren (%1 von %2 Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Noch nicht in Ihrem Konto · neuer Versuch in Kürze</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Noch nicht in Ihrem Konto · offline</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Bild nicht verfügbar</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>Nicht hochgeladen.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Bild nicht geladen</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n Bild konnte nicht eingefügt werden. Kopieren Sie es einzeln und fügen Sie es dann hier ein.</numerusform>
            <numerusform>%n Bilder konnten nicht eingefügt werden. Kopieren Sie sie einzeln und fügen Sie sie dann hier ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Dieses Bild ist größer als 10 MB.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Ein Entwurf fasst bis zu 50 Bilder.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Bilder können gerade nicht hinzugefügt werden. Versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Auswahl aussprechen</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Auswahl prüfen</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Wählen Sie Text in einer beliebigen App aus.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Wählen Sie %1 im Infobereich.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Drücken Sie %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Demo: Sie tippen und halten inne, und die nächsten Wörter erscheinen blau hinter der Schreibmarke. Tab übernimmt ein Wort, Umschalt+Tab den Rest, und Weitertippen ignoriert sie.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Tippen Sie und halten Sie nach einem Leerzeichen inne.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>Die nächsten Wörter erscheinen blau hinter der Schreibmarke.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab übernimmt ein Wort.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Umschalt+Tab übernimmt den Rest. Tippen Sie weiter, um sie zu ignorieren.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Demo: Sie tippen und halten inne, und ein Fehler wird unterstrichen. Ein Klick auf die Unterstreichung zeigt die Korrektur, und „Übernehmen“ setzt sie ein.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Tippen Sie wie immer.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Halten Sie inne, und Parlavent prüft den Absatz.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Klicken Sie auf eine Unterstreichung, um die Korrektur zu sehen, dann auf „Übernehmen“.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Demo: Wenn Sie Text mit der Maus auswählen, erscheint daneben die Schnellleiste. „Übersetzen“ zeigt die Übersetzung, und der Lautsprecher liest den Text vor.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Drücken Sie „Übersetzen“ oder %1, um ihn vorgelesen zu hören.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Wählen Sie Text mit der Maus aus.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>Daneben erscheint die Schnellleiste.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Demo: Ein Wort in einer Nachricht erhält seine übliche Bedeutung, dann die Bedeutung, die es in diesem Satz hat.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Wählen Sie ein Wort aus, das Sie gerade lesen.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Allein erhält es seine häufigste Bedeutung.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Mit umgebendem Kontext wird auch sein Satz gesendet.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Jetzt erhält es die Bedeutung, die es hier hat.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Übernehmen oder überspringen Sie jede Änderung.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Demo: Wählen Sie Text aus und wählen Sie %1 im Infobereich, dann übernehmen oder überspringen Sie jede Änderung.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Demo: Wählen Sie Text aus und drücken Sie %1, dann übernehmen oder überspringen Sie jede Änderung.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Wählen Sie eine Übersetzung, und sie ersetzt Ihre Auswahl.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Demo: Wählen Sie Text aus und wählen Sie %1 im Infobereich, dann wählen Sie eine Übersetzung, die ihn ersetzt.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Demo: Wählen Sie Text aus und drücken Sie %1, dann wählen Sie eine Übersetzung, die ihn ersetzt.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Demo: Wählen Sie Wörter aus und wählen Sie %1 im Infobereich, um zu sehen, wie jedes klingt. „Abspielen“ liest sie vor.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Demo: Wählen Sie Wörter aus und drücken Sie %1, um zu sehen, wie jedes klingt. „Abspielen“ liest sie vor.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Wählen Sie die Wörter aus.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Sehen Sie, wie jedes Wort klingt, und drücken Sie „Abspielen“, um es zu hören.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 Wort</numerusform>
            <numerusform>%L1 Wörter</numerusform>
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
        <translation>Ü%1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ü</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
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
        <translation>Überschrift %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Nur die Menüs und Fenster von Parlavent. Geprüft wird so oder so jede Sprache, in der Sie schreiben.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent meldet sich, wenn ein Update bereitsteht. Sie entscheiden, wann es installiert wird.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Im Profil ändern ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Während ein neues aufgenommen wird</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc bricht ab. Tasten, die Ihr Desktop schon verwendet, werden abgelehnt.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>Dieselben Aktionen, ohne Tasten</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menü im Infobereich</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Auswahl prüfen, übersetzen und aussprechen.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>Öffnet sich, wenn nichts ausgewählt ist.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Standard: Strg+Umschalt+Super+D, T und P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Ihr Text</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Den ausgewählten Text vorlesen</translation>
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
        <translation>Parlavent, prüft</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent kann in %1 keinen Text unterstreichen</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 Vorschlag</numerusform>
            <numerusform>Parlavent, %L1 Vorschläge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Vorherige oder nächste</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent hat diese App noch nicht getestet</translation>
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
        <translation>Ton</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatik</translation>
    </message>
</context>
<context>
    <name>InlineIssue</name>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammatik</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>Vorherige oder nächste Unterstreichung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Lässt dies unverändert und geht zum nächsten.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1 übernehmen</numerusform>
            <numerusform>Alle %1 übernehmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Übernahme von %1 Korrektur rückgängig machen</numerusform>
            <numerusform>Übernahme von %1 Korrekturen rückgängig machen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: „%2“ zu „%3“</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 von %3: %4 durch %5 ersetzen</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Dieser Text hat sich geändert – die Korrektur passt nicht mehr.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Korrektur %1 vorlesen</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 Hinweis in dieser Nachricht</numerusform>
            <numerusform>%L1 Hinweise in dieser Nachricht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 Korrektur übernommen</numerusform>
            <numerusform>%L1 Korrekturen übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (vorher: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>Alle übernehmen</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Parlavent-Unterstreichungen</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Parlavent-Symbol</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Parlavent-Schnellleiste zum Umformulieren</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>Die KI zur Auswahl fragen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Umformulieren</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>Die Auswahl umformulieren</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>Die Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>Die Auswahl vorlesen</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Auswahl ersetzen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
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
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Von %1. Wählen Sie die Sprache des Textes</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Nach %1. Wählen Sie die Zielsprache</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>erkannt</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>zuletzt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Übersetzen nach</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Andere Sprachen</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Diese Prüfung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Diese Übersetzung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 bisher. Der Rest wird geprüft…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 bisher. Der Rest wird übersetzt…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>Der Rest wird übersetzt…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Der Rest wird geprüft…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Übersetzung mit Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Wird mit %1 umformuliert…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Wird umformuliert…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Variante %1 vorlesen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Auswahl ersetzen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 Variante</numerusform>
            <numerusform>%L1 Varianten</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>Der Rest wird übersetzt… Das kann bis zu einer Minute dauern.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>Der Rest wird geprüft… Das kann bis zu einer Minute dauern.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Übersetzung mit Parlavent. Das kann bis zu einer Minute dauern.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Wird mit %1 umformuliert… Das kann bis zu einer Minute dauern.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Wird umformuliert… Das kann bis zu einer Minute dauern.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Umformulieren</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Vorherige oder nächste</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Erneut übersetzen mit</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Erneut umformulieren mit</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aufgeklappt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Zugeklappt</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Den ausgewählten Text vorlesen</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Diese Übersetzung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Diese Prüfung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>Es kam keine andere Formulierung zurück.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Auf Velto upgraden ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Brauchen Sie mehr? Kontaktieren Sie uns</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Öffnet die Upgrade-Seite in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Schreibt eine E-Mail an den Support von Parlavent in Ihrem Mailprogramm.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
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
        <translation>Sprachen suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Keine Sprache passt zu „%1“.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Parlavent startet jetzt automatisch, wenn Sie sich an diesem Computer anmelden.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Vorschläge bereit</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Prüfung mit %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Text wird geprüft…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Keine Korrekturen anzuzeigen</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>%1 Vorschlag, der die Formatierung geändert hätte, wurde weggelassen.</numerusform>
            <numerusform>%1 Vorschläge, die die Formatierung geändert hätten, wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>1 weiterer, der die Formatierung geändert hätte, wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>%1 weiterer, der die Formatierung geändert hätte, wurde weggelassen.</numerusform>
            <numerusform>%1 weitere, die die Formatierung geändert hätten, wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Write ist geöffnet. Tippen oder fügen Sie Text ein und wählen Sie dann „Entwurf prüfen“.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Modell für %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>Prüfungen senden den ausgewählten Text dann an %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>%1 deaktivieren</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Beendet das Prüfen mit %1. Sein Schlüssel bleibt gespeichert.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Beendet das Prüfen mit %1.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Einrichten…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>%1 einrichten</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>Fügt einen Schlüssel für %1 hinzu. Es funktioniert auch ohne.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Zeigt, wie Sie %1 verbinden.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 trennen</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>Entfernt den gespeicherten Schlüssel für %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Melden Sie sich an, um Parlavent Engine zu verwenden</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>$%1 verwenden</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Bei jeder Anfrage gelesen, nie kopiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Melden Sie sich an, um Ihren eigenen Schlüssel zu verwenden.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>Verbindung fehlgeschlagen. Prüfen Sie den Schlüssel und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1-API-Schlüssel</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Schlüssel einfügen</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Schlüssel bei %1 holen ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Öffnet die API-Schlüssel-Seite von %1 in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>Mehr erfahren ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>Mehr über Ihren eigenen Schlüssel erfahren</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Öffnet die Dokumentation von Parlavent in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>Stattdessen $%1 verwenden</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Liest %1 bei jeder Anfrage, ohne den Wert zu kopieren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Modelle suchen</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Modelle und KI-Dienste suchen</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>KI-Dienst bearbeiten</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>KI-Dienst hinzufügen</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nichts passt zu „%1“</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Mit Ihrem Parlavent-Konto</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>zum Verwenden anmelden</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 ist aktiv. Prüfungen senden den ausgewählten Text jetzt an %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 ist deaktiviert. Prüfungen senden den ausgewählten Text nicht mehr an %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 verbunden.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Gespeichert. Der Schlüssel konnte bei %1 nicht geprüft werden.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 getrennt.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>%1 konnte nicht geändert werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Anthropic-kompatibel</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>OpenAI-kompatibel</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 wird nur von %2 gelesen. Verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 gehört normalerweise zu einem anderen Dienst.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Verwenden Sie einen Namen, der auf _KEY oder _TOKEN endet.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>Ihr Text und Schlüssel gehen an %1, auf diesem Computer.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>Ihr Text und Schlüssel gehen an %1, in Ihrem lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>Ihr Text und Schlüssel gehen an %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP ist nur für einen Dienst auf diesem Computer. Verwenden Sie https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Ein KI-Dienst mit dieser ID existiert bereits. Wählen Sie eine andere ID.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>KI-Dienst hinzufügen…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>KI-Dienste</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Prüfung mit</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Prüfung mit %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>Ihr Parlavent-Konto</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Neue Entwürfe</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Womit ein Entwurf beginnt. Jeder Entwurf kann sie trotzdem ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-Prüfung</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Grammatik, Rechtschreibung und Ton, geprüft beim Tippen. Jede Prüfung verbraucht Credits.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Beim Tippen vorhersagen</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>Die nächsten Wörter nach der Schreibmarke, in Write im Web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Ihres</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, in Ihrem Konto</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent für Chrome und Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Auto-Prüfung auf jeder Webseite</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Hinzufügen ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent im Web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Schreiben von jedem Computer</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Öffnen ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Alle Parlavent-Apps</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, Browser und das Web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>Alle ansehen ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Parlavent gibt es für</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Öffnet sich in Ihrem Standardbrowser.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Parlavent-Ziehbereich</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Antwort · Mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Ein Wort übernehmen</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>Den Rest übernehmen</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Parlavent-Vorhersage</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>Vorhersagen sind in diesem Feld aus</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Vorschlag: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>Vorhersagen sind hier pausiert bis %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Danke. Parlavent liest jede Meldung wie diese.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Meldungen sind gerade pausiert.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Meldegrenze vorerst erreicht. Danke!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Melden Sie sich an, um eine Meldung zu senden</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Die Meldung konnte nicht gesendet werden. Prüfen Sie Ihre Verbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Ein Problem in %1 melden</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Sendet %1, %2 und wie die Auto-Prüfung dort funktioniert. Niemals Ihren Text.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Sendet %1 %2, %3 und wie die Auto-Prüfung dort funktioniert. Niemals Ihren Text.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Danke. Parlavent liest jede Meldung wie diese.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Notiz hinzufügen (optional)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Öffnet ein Profil zum Bearbeiten. Mit dem Standardprofil beginnen Prüfungen.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Neu…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>Prüfungen beginnen mit diesem Profil</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Jede Prüfung mit diesem Profil beginnen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Schreibkontext</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Bestimmt den Ton der Vorschläge.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Ändert nur den Ton, nie Grammatik oder Rechtschreibung.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Umformulierungsvarianten</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Wie viele Varianten „Umformulieren“ Ihnen anbietet.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Eigene Anweisungen</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Lenkt nur den Ton.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Lenkt den Ton der Vorschläge. Die Grammatikprüfung bleibt gleich.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Optional: Ihr Ton und Ihre Stimme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (Kopie)</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>Prüft denselben Text erneut mit einem anderen Profil.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>kompakt</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>IPA gibt es für englische Wörter. „Abspielen“ liest sie auf %1 vor.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>Keine IPA für %1 vorhanden. „Abspielen“ liest es trotzdem vor.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>Keine IPA für %1 vorhanden. „Abspielen“ liest sie trotzdem vor.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>US-Englisch</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 Wort</numerusform>
            <numerusform>%L1 Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>IPA gibt es für englische Wörter.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a word the note names, in the language&apos;s quotation marks</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>PronounceView</name>
    <message>
        <source>Pronounce</source>
        <translation>Aussprache</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Auf diesem Computer vorlesen</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Zurück zum Text</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Die Auswahl kann hier nicht gelesen werden</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Hier gibt es nichts zu prüfen: nur Zahlen, Bilder oder Code.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>Ihr **KI-Schreibbegleiter**
Schlauer arbeiten. **Mehr erledigen.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Parlavent einrichten</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Assistive Technologien</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>Schalten Sie in %1 %2 ein.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>Die Einstellungen konnten nicht geöffnet werden. Gehen Sie zu %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Öffnet %1 in den Einstellungen erneut, mit der Anleitung.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-Prüfung</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Umformulieren</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Vorhersagen</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Fehler werden beim Tippen unterstrichen, in jeder App. **Klicken Sie auf die Unterstreichung, dann auf „Übernehmen“.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Wählen Sie Text in einer beliebigen App aus und drücken Sie Ihr Tastenkürzel**, um alles auf einmal zu prüfen. Drücken Sie es jetzt, oder klicken Sie auf die Tasten.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Wählen Sie Ihre eigenen Worte aus und klicken Sie auf „Umformulieren“**, um es anders zu sagen.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Wählen Sie Text aus, den Sie lesen, und klicken Sie auf „Übersetzen“.** Jede Sprache.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>Die nächsten Wörter erscheinen nach einer Pause. **Drücken Sie Tab für ein Wort, Umschalt+Tab für alle.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Klicken Sie auf das Symbol im Eingabefeld eines Chats**, um nachzulesen, was Sie verpasst haben.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Noch nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Schalten Sie Parlavent in den Autostart-Anwendungen Ihres Desktops ein.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>Der Autostart-Eintrag konnte nicht geändert werden. Sie können ihn in den Autostart-Anwendungen Ihres Desktops festlegen.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Parlavent automatisch starten, wenn Sie sich an diesem Computer anmelden.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Alles bereit</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Fast fertig</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Wählen Sie irgendwo Text aus und drücken Sie Ihr Tastenkürzel, dann prüft Parlavent ihn für Sie.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>Prüfungen erfordern eine Anmeldung bei Ihrem Parlavent-Konto. Melden Sie sich an, wählen Sie dann irgendwo Text aus und drücken Sie Ihr Tastenkürzel.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>Die Anmeldung ist abgelaufen</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent ist nicht erreichbar. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Dieser Code hat nicht funktioniert. Fügen Sie ihn erneut ein, oder beginnen Sie neu.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Öffnet %1 in Ihrem Browser.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 gibt nicht weiter, was Sie auswählen. Kopieren Sie den Text und fügen Sie ihn dann in Write ein.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 Credits pro Tag, für alle Ihre Geräte zusammen</numerusform>
            <numerusform>%1 Credits pro Tag, für alle Ihre Geräte zusammen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Vorlesen auf</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Vorlesen auf: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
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
        <translation>Zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Übersetzung mit Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Erneut übersetzen mit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Zum Ändern der Größe ziehen. Doppelklick für die übliche Größe.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Übersetzung mit Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Kopieren · Vorlesen</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aufgeklappt</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Zugeklappt</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>Die Bedeutung vorlesen</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Die Bedeutung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Bedeutung wird gesucht…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Eine Erklärung, eine Zeile lang</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>Original: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aufgeklappt</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Zugeklappt</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Den ausgewählten Text vorlesen</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>%1 vorlesen</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>„%1“ wiederhergestellt</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>„%1“ wurde bereits endgültig gelöscht.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>„%1“ wurde nicht wiederhergestellt. Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>„%1“ wurde nicht gelöscht. Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>„%1“ gelöscht</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Zuletzt gelöscht</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>In Write oder den Apps gelöschte Entwürfe bleiben 30 Tage hier und werden dann endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Auf diesem Computer gelöschte Entwürfe bleiben 30 Tage hier und werden dann endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>„Zuletzt gelöscht“ in Ihrem Konto wurde nicht geladen. Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>Titel eines Entwurfs</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>Seine Wörter nach dem Titel</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Hier ist nichts.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>„%1“ wiederherstellen</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Jetzt löschen…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>„%1“ jetzt löschen…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>„%1“ jetzt löschen?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>Dies kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Jetzt löschen</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Drücken Sie die neuen Tasten…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Melden Sie sich an, um eine Meldung zu senden</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Meldungen erfordern ein kostenloses Konto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Grund wählen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>Was ist falsch? Optional</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>Was ist falsch? Optional, bis zu 500 Zeichen</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Die Meldung konnte nicht gesendet werden. Prüfen Sie Ihre Verbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
        <translation>Auswahl ersetzen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Lässt diesen Satz unverändert und geht zum nächsten.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Es überschreibt das Feld oben – sonst nichts.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (vorher: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>Auswahl ersetzen</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Quelle %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>Diese Zeile hat sich geändert – die Korrektur passt nicht mehr.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>Kopieren in die Zwischenablage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>In %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>In die App konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Anmelden – kostenlos</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Ihr KI-Schreibbegleiter</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Auf Velto upgraden ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>In Write öffnen</translation>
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
        <translation>Umformulierung</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>Text geändert</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Nicht kopiert</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Nicht geschrieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Das kann bis zu einer Minute dauern</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 lässt Parlavent hier nicht schreiben. „Kopieren“ legt den Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Diese App lässt Parlavent hier nicht schreiben. „Kopieren“ legt den Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Profile bearbeiten…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Freundlich</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Förmlicher machen</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Wertschätzend</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Selbstbewusst</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Sanfter machen</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Förmlich</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Lockerer machen</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>Unsicher</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>Sicherer machen</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Entschuldigend</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Weniger entschuldigen</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Ungeduldig</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Wärmer machen</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kühl</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Vorwurfsvoll</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Enttäuscht</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Positiver machen</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 Fassung</numerusform>
            <numerusform>%L1 Fassungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 Vorschlag</numerusform>
            <numerusform>%L1 Vorschläge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 Fassung, die die ganze Auswahl ersetzt, Element 1 von %L1. Vorschläge bereit</numerusform>
            <numerusform>%L1 Fassungen, die die ganze Auswahl ersetzen, Element 1 von %L1. Vorschläge bereit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 Satzvorschlag, Element 1 von %L1. Vorschläge bereit</numerusform>
            <numerusform>%L1 Satzvorschläge, Element 1 von %L1. Vorschläge bereit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>%L1 Fassung übrig</numerusform>
            <numerusform>%L1 Fassungen übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>%L1 Satzvorschlag übrig</numerusform>
            <numerusform>%L1 Satzvorschläge übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 weitere Fassung, %L2 insgesamt</numerusform>
            <numerusform>%L1 weitere Fassungen, %L2 insgesamt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 weiterer Satzvorschlag, %L2 insgesamt</numerusform>
            <numerusform>%L1 weitere Satzvorschläge, %L2 insgesamt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: %2 durch %3 ersetzen. Quelle: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Fassung %1 vorlesen</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Satz %1 vorlesen</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Nachricht · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Umformulieren</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Andere versuchen</translation>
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
        <translation>1 Stunde pausieren</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>In %1 ausschalten</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Für 1 Stunde</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position zurücksetzen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Parlavent-Schnellleiste für die Auswahl</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Parlavent-Karte für die Auswahl</translation>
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
        <translation>Write öffnen</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>Es war nichts ausgewählt.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Bei Parlavent anmelden</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Schließen Sie die Anmeldung in Ihrem Browser ab</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Fügen Sie den Code aus Ihrem Browser ein</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>Die Anmeldung ist abgelaufen</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>Ihre Anmeldung ist abgelaufen. Auf diesem Computer wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: 1.000 Credits pro Tag für jede Funktion. Ihre Profile und Entwürfe werden zwischen Ihren Geräten synchronisiert.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Dies wird aktualisiert, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Melden Sie sich auf der geöffneten Seite an, kopieren Sie dann den Code und fügen Sie ihn hier ein.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Auf diesem Computer hat sich nichts geändert. Beginnen Sie erneut, wenn Sie so weit sind.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent ist nicht erreichbar. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Dieser Code hat nicht funktioniert. Fügen Sie ihn erneut ein, oder beginnen Sie neu.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>Änderungen gelten sofort</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>Gilt für Ihre nächste Prüfung</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Funktioniert in jeder App</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Wechselt zu den Einstellungen für %1.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>Warten auf Ihren Browser</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Ihre Anmeldung ist abgelaufen</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 Credits pro Tag.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Dies löscht Ihre Profile, Entwürfe, Schlüssel und Einstellungen von diesem Computer und startet Parlavent neu. Was in Ihrem Konto ist, kommt zurück, wenn Sie sich erneut anmelden.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Einige Änderungen haben Ihr Konto nicht erreicht und gehen verloren.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 Entwurf hat Ihr Konto nicht erreicht. Beim Abmelden wird er von diesem Computer gelöscht.</numerusform>
            <numerusform>%1 Entwürfe haben Ihr Konto nicht erreicht. Beim Abmelden werden sie von diesem Computer gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>Die Synchronisierung von Write ist aus, daher ist %1 Entwurf nur auf diesem Computer. Beim Abmelden wird er gelöscht.</numerusform>
            <numerusform>Die Synchronisierung von Write ist aus, daher sind Ihre %1 Entwürfe nur auf diesem Computer. Beim Abmelden werden sie gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Synchronisiert · gerade eben</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>Synchronisiert · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>Nicht synchronisiert · offline</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Melden Sie sich erneut an, um weiter zu synchronisieren</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Nicht synchronisiert · löschen Sie ein Profil, um zu synchronisieren</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Nicht synchronisiert · neuer Versuch in Kürze</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>Die eigenen Anweisungen in %1 wurden auf 200 Zeichen gekürzt, das Maximum, das eine Prüfung verwendet.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Melden Sie sich an, um Vorhersagen mit Ihrem eigenen Schlüssel zu verwenden.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Jede Pause sendet den Absatz an %1: eine Anfrage mit Ihrem Schlüssel.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Melden Sie sich an, um Vorhersagen mit Parlavent zu verwenden.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>Die nächsten Wörter erscheinen 1 Sekunde, nachdem Sie aufhören zu tippen.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Aus in %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-Prüfung</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Umformulieren und übersetzen</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Vorhersagen</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write und Profile</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Darauf haben Sie dann keinen Zugriff mehr:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Von Parlavent abmelden?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Ihr Browser hat sich nicht geöffnet. Kopieren Sie den Link und öffnen Sie ihn in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>Ihr Browser hat sich nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Einstellungen für %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Navigation der Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Zugriff auf die Barrierefreiheit gewähren</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Damit Parlavent den ausgewählten Text lesen und Ihre übernommene Korrektur an Ort und Stelle zurückschreiben kann.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Anleitung lesen ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Anleitung zum Zugriff auf die Barrierefreiheit lesen</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Öffnet die Dokumentation von Parlavent in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Zugriff gewähren…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Bittet den Desktop, seine Barrierefreiheitsunterstützung einzuschalten, oder öffnet seine Einstellungen.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>Zugriff ist eingeschaltet</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>Wartet auf Sie in den Einstellungen</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Folgen Sie der Anleitung auf Ihrem Bildschirm. Diese Seite bemerkt es.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Anleitung erneut zeigen</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>Funktioniert es immer noch nicht? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>„Zugriff gewähren…“ schaltet ihn für Sie ein oder öffnet die Einstellungen.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Schalten Sie dort %1 ein.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Kommen Sie hierher zurück. Diese Seite bemerkt es von selbst.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>Diesen Schalter verwaltet der Desktop, nicht Parlavent. Sie können ihn dort jederzeit ausschalten.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Zurück</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Sehen Sie, was es kann</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Sechs kurze Demos an Beispielen. Probieren Sie so viele aus, wie Sie möchten.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>Nichts ausgewählt? Dieselben Tasten öffnen einen neuen Entwurf.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent finden Sie im Infobereich, dort oben.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>In Write ausprobieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>In weniger als einer Minute eingerichtet. Dann ist es da, wann immer Sie schreiben.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>Funktioniert es immer noch nicht?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>Die wahrscheinlichste Lösung zuerst. Diese Seite bemerkt sofort, wenn der Zugriff eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Öffnen Sie die Barrierefreiheitseinstellungen erneut und prüfen Sie, ob der Schalter eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Öffnet die Barrierefreiheitseinstellungen des Desktops erneut, mit der Anleitung.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Wenn es immer noch nicht funktioniert, beenden Sie Parlavent und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>Die Einstellungen konnten nicht geöffnet werden. Öffnen Sie sie selbst und gehen Sie zu %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Zurück</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Sehen Sie, was es kann</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Aktueller Schritt</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Nicht erledigt</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Jederzeit schließen. Der Infobereich merkt sich, wo Sie waren.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Bei Parlavent anmelden</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 Credits pro Tag.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Öffnet Ihren Browser.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent ist nicht erreichbar. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>Was Sie in anderen Apps prüfen und tippen, wird an Parlavent gesendet.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Sie sind angemeldet</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent konnte die Prüfungen nicht auf Ihr Konto umstellen.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>Parlavent prüft ab jetzt mit Ihrem Konto.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Zurück</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Ihre Anmeldung ist abgelaufen. Melden Sie sich erneut an, um Ihren eigenen Schlüssel zu verwenden.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Melden Sie sich an, um Ihren eigenen Schlüssel zu verwenden</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Ihr KI-Schreibbegleiter</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Ihr Schlüssel bleibt auf diesem Computer. Sie können ihn wieder verwenden, sobald Sie sich angemeldet haben, kostenlos.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Ihre Anmeldung ist abgelaufen. Melden Sie sich erneut an, dann startet Parlavent hier, in dieser Karte.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Melden Sie sich an, dann startet Parlavent hier.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Die Auto-Prüfung findet Fehler live, in jeder App</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Auswahl umformulieren oder übersetzen</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funktioniert in den Sprachen, in denen Sie schreiben</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Anmelden – kostenlos</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Öffnet %1 in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 Credits pro Tag.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>Keine Stimme für %1 auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, Update verfügbar</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, Einrichtung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, aktualisiert auf %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Parlavent öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>Ihre Einstellungsdatei konnte nicht gelesen werden. Sie wurde neben %1 aufbewahrt, damit Sie sie ansehen können, und Parlavent startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>Ihre Einstellungsdatei unter %1 konnte weder gelesen noch beiseitegelegt werden. Änderungen an den Einstellungen werden erst wieder gespeichert, wenn sie entfernt ist.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Die Einstellungen von Parlavent konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Variante %1 von %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>Satz %1 von %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>Fassung für die ganze Auswahl %1 von %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Fassung für die ganze Auswahl %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Meldungen sind gerade pausiert.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Sie haben vorerst alle möglichen Meldungen gesendet. Danke für jede einzelne.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Meldegrenze vorerst erreicht. Danke!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Melden Sie sich an, um eine Meldung zu senden</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Die Meldung konnte nicht gesendet werden. Prüfen Sie Ihre Verbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>Was stimmt mit diesem Vorschlag nicht?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>Was stimmt mit dieser Umformulierung nicht?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>Was stimmt mit dieser Übersetzung nicht?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>Hat die Prüfung einen Fehler übersehen?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>Was ist schiefgegangen?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>Es war kein Fehler</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>Die Übersetzung ist falsch</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>Die Umformulierung ist falsch</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>Die Korrektur ist falsch</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Es hat verändert, was ich meinte</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Falscher Ton oder falsche Sprache</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Falscher Ton</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>Es ist beleidigend oder schädlich</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Etwas anderes</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Es hat einen Fehler übersehen</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>Es hat nicht getan, worum ich gebeten habe</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>Es ist falsch oder erfunden</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>Es hätte nicht abgelehnt werden dürfen</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Sendet Ihren Grund mit dieser Frage, Ihrem Text und der Antwort an Parlavent. Parlavent kann sie lesen, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Sendet Ihren Grund und Ihre Frage an Parlavent, aber nicht Ihren Text.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Sendet Ihren Grund, nicht Ihren Text oder Ihren Schlüssel.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Sendet Ihren Grund, nicht Ihren Text. Parlavent kann diese Prüfung lesen, um sie zu verbessern.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Meldung gesendet. Jede Meldung wie diese wird geprüft.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Meldung gesendet. Meldungen wie diese helfen, Fragen zu verbessern.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Meldung gesendet. Jede wird geprüft.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Meldung gesendet. Danke!</translation>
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
        <translation>Die Wahl eines Grundes sendet ihn.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Übernahme von %1 Korrektur rückgängig machen</numerusform>
            <numerusform>Übernahme von %1 Korrekturen rückgängig machen</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Zurück zum Text</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Den Cursor dorthin zurücksetzen, wo er war, ohne diese Überprüfung zu schließen</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Bringt den Fokus zurück zum ausgewählten Text. Die Überprüfung bleibt offen.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1 übernehmen</numerusform>
            <numerusform>Alle %1 übernehmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Alle übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 Korrektur übernommen</numerusform>
            <numerusform>%L1 Korrekturen übernommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Vorherige oder nächste</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Vorschläge schließen</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Diese Prüfung konnte nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Ihr Text</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Etwas übersehen?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Erneut prüfen mit</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Kopiert – über „%1“ einfügen</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 Korrektur übernommen</numerusform>
            <numerusform>Übernommene Korrekturen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 Fassung bereit. Fassung 1 von %1.</numerusform>
            <numerusform>Fassungen bereit: %1. Fassung 1 von %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 Vorschlag bereit. Satz 1 von %1.</numerusform>
            <numerusform>Vorschläge bereit: %1. Satz 1 von %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 bisher. Der Rest wird geprüft…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Wirtschaft &amp; Finanzen</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>Dieselben Korrekturen mit „%1“. Profile ändern den Ton, nicht die Grammatik.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Keine Korrekturen anzuzeigen</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Der Rest wird geprüft…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Vorschläge bereit</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Erneute Prüfung mit „%1“</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Prüfung mit %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Auswahl wird geprüft…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 Vorschlag hätte das Layout verändert und wird daher nicht angezeigt.</numerusform>
            <numerusform>%1 Vorschläge hätten das Layout verändert und werden daher nicht angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 Zeichen</numerusform>
            <numerusform>%1 Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>1 weiterer Vorschlag hätte das Layout verändert und wird daher nicht angezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 weiterer Vorschlag hätte das Layout verändert und wird daher nicht angezeigt.</numerusform>
            <numerusform>%1 weitere Vorschläge hätten das Layout verändert und werden daher nicht angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · das kann bis zu einer Minute dauern</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Das kann bis zu einer Minute dauern</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>eine Tabelle</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Dieser Text enthält %1, daher wird jeder Teil einzeln geprüft.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, geprüft von %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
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
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Schreibprofile</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Jeder Computer behält seinen eigenen Standard.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Ihre Entwürfe, auf all Ihren Geräten und im Web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Schalten Sie eines aus, um es nur auf diesem Computer zu behalten.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Klingt</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Passt zu %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>Nicht ganz passend für %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Formuliert den Text in einem Ton um, der zu %1 passt.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (erkannt)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Von %1. Wählen Sie die Sprache des Textes</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Nach %1. Wählen Sie die Zielsprache</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>erkannt</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>Ihre Sprache</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>zuletzt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Übersetzen nach</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Andere Sprachen…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Profile bearbeiten…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Die Bedeutung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Nach %1 übersetzen</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Zu lang zum Übersetzen</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Wählen Sie weniger Text aus.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>„%1“ ist bereits auf %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Zu kurz, um die Sprache sicher zu erkennen.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Melden Sie sich an, um zu übersetzen</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>In welche Sprache soll %1 übersetzt werden?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Wählen Sie sie einmal. Danach werden andere Sprachen nach %1 übersetzt.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>Keine Wörter zum Übersetzen</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Wählen Sie einige Wörter aus.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Zu viele Übersetzungen in dieser Minute. Versuchen Sie es gleich erneut.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Parlavent ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Diese Übersetzung wurde nicht gesendet. Melden Sie sich erneut an, um weiter zu übersetzen.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Diese Übersetzung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Kurz für</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Redewendung</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Feste Wendung</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Fachbegriff</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 bisher. Der Rest wird übersetzt…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Übersetzen aus</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Fassung %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Fassung %1 von %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Fassung %1 vorlesen</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Wird übersetzt</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Über Dienste</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Ihr Text</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Dies kam über die Dienste, daher wird nichts zurückgeschrieben. Verwenden Sie stattdessen „Kopieren“.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>„Kopieren“ legt die Übersetzung in die Zwischenablage.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 lässt Parlavent hier nicht schreiben. „Kopieren“ legt den Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Diese App lässt Parlavent hier nicht schreiben. „Kopieren“ legt den Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Sprache auswählen…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Übersetzen nach %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Auf Velto upgraden ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Brauchen Sie mehr? Kontaktieren Sie uns</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Die Auswahl kann hier nicht gelesen werden</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Kopieren Sie den Text und fügen Sie ihn dann in Write ein.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Write öffnen</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Eine Seite, die Sie lesen</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Spanisch → Englisch</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Vorherige oder nächste</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Erneut prüfen mit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Übersetzung mit Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Diese Übersetzung konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Die Wahl eines Grundes sendet ihn.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Zurück zum Text</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Bringt den Fokus zurück zum ausgewählten Text. Die Karte bleibt offen.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Quelle %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Aussprechen</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent-Hilfe</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Parlavent beenden · Strg+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent beenden</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 von 1.000 Credits heute</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent überall</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Öffnet sich in Ihrem Standardbrowser.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Einrichtung abschließen</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Einrichtung abschließen, %1 von %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Anmelden…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent aktualisieren…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Einrichtung abschließen</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Problem mit Tastenkürzel</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Markierungen beim Tippen</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1 Stunde pausieren</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Auswahl prüfen</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Auswahl aussprechen</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent für Chrome und Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent im Web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Alle Parlavent-Apps</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>„Aktualisiert“ ausblenden</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent-Hilfe</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Feedback senden…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent beenden</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Aktualisiert auf %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Neuigkeiten ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Aktualisiert auf %1, Neuigkeiten</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Öffnet die Änderungen dieser Version im Änderungsprotokoll von Parlavent in Ihrem Standardbrowser.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent aktualisieren…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-Prüfung</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 erreicht Parlavent nicht…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Auswahl prüfen</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Auswahl aussprechen</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Neue Nachricht · Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent aktualisieren</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Diese Version kann nicht mehr prüfen, umformulieren oder übersetzen. Ihre Entwürfe und Einstellungen sind sicher.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Sie haben %1. Parlavent lädt die neue Version herunter, prüft sie und startet neu.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Sie haben %1. Holen Sie die neue Version von der Download-Seite.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Versionshinweise ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Öffnet die Änderungen dieser Version in Ihrem Standardbrowser.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Umformulierungsvarianten</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Wie viele Umformulierungen angezeigt werden, 1 bis 10.</translation>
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
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Tippen oder fügen Sie etwas ein…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>„%1“ ist nicht gespeichert</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 sind nicht gespeichert</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Auf diesem Computer ist kein Speicherplatz mehr frei. Kopieren Sie zuerst den Text, oder lassen Sie das Fenster offen.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent konnte ihn nicht auf diesem Computer speichern. Kopieren Sie zuerst den Text, oder lassen Sie das Fenster offen.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>„%1“ wurde nicht wiederhergestellt. Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>„%1“ wurde in „Zuletzt gelöscht“ verschoben.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Löschen von „%1“ rückgängig machen</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>Dieser Entwurf konnte nicht gespeichert werden – auf diesem Computer ist kein Speicherplatz mehr frei.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>Dieser Entwurf konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Er bleibt hier geöffnet und wird gespeichert, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Er bleibt hier geöffnet und wird mit Ihrer nächsten Änderung gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 von %2 Zeichen</numerusform>
            <numerusform>%1 von %2 Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Eine Prüfung umfasst etwa %1 Zeichen.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>Die ersten %1 prüfen</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>oder weniger auswählen</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>oder den Teil auswählen, der geprüft werden soll</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Auswahl prüfen</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Entwurf prüfen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>Heute noch %1 von %2 Credit übrig.</numerusform>
            <numerusform>Heute noch %1 von %2 Credits übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Auswahl · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Jeder Absatz, den Sie ändern, wird 1 s nach dem Ende Ihrer Eingabe geprüft. Jede Anfrage verbraucht Credits.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>„%1“ wurde nicht wiederhergestellt: Der Entwurf konnte auf diesem Computer nicht gespeichert werden. Versuchen Sie es erneut, sobald das wieder geht.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>Der Entwurf „%1“ konnte nicht geöffnet werden. Er bleibt unverändert im Ordner „Drafts“.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 Entwurf</numerusform>
            <numerusform>%L1 Entwürfe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Beim Tippen</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Erneut prüfen mit</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Überprüfung schließen</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Etwas übersehen?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>„%1“ wurde zu Ihrem Wörterbuch hinzugefügt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Noch nichts, womit geprüft werden kann</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 prüft</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>In %1 s geprüft</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>„Übernehmen“ ändert nur diesen Entwurf. %1 macht es rückgängig.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Entwürfe</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Entwürfe suchen</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>An zwei Stellen geändert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Zurück zu den Entwürfen</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Zuletzt gelöscht</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Entwürfe, die in den letzten 30 Tagen gelöscht wurden. Sie können sie wiederherstellen.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>In Ihrem Konto</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Auto-Prüfung</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Neuer Entwurf (Strg+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Entwurf löschen</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>Auto-Prüfung einschalten?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Für alle meine Entwürfe verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>Noch 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>Noch %1 Tag</numerusform>
            <numerusform>Noch %1 Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>„%1“ in %2 geändert</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Gespeichert von %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 Entwurf</numerusform>
            <numerusform>%L1 Entwürfe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Neuer Entwurf</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Ihren Text vorlesen</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Recht</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Präzise, förmlich und vorsichtig bei Haftungsfragen. Markiert Absicherungen, die unverbindlich wirken könnten.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Medizin &amp; Gesundheitswesen</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Präzise und regelkonform. Markiert Formulierungen, die im klinischen Umfeld missverstanden werden könnten.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Technik &amp; Ingenieurwesen</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Direkt und knapp. Fachbegriffe bleiben unverändert.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Wirtschaft &amp; Finanzen</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Professionell und ergebnisorientiert, mit mäßiger Förmlichkeit.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Marketing &amp; Kreatives</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Überzeugend und ansprechend, mit flexibler Markenstimme und lockerer Förmlichkeit.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Wissenschaft &amp; Forschung</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Förmlich und sorgfältig mit Einschränkungen. Wahrt Unterschiede wie „deutet darauf hin“ und „beweist“.</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Kundensupport &amp; Service</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Warm und einfühlsam. Bevorzugt einfache Sprache statt Fachjargon.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Locker &amp; persönlich</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Entspannt. Umgangssprachliche Kurzformen und Alltagswendungen bleiben unverändert.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Behörden &amp; öffentlicher Sektor</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Förmlich und politisch umsichtig. Markiert parteiische Darstellungen und alles, was als offizielle Position gelesen werden könnte.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Bildung &amp; Unterricht</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Klar, ermutigend und altersgerecht. Bevorzugt einfache, unterstützende Formulierungen.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>Personal &amp; Mitarbeiterbetreuung</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Einfühlsam, aber präzise bei Richtlinien. Markiert riskante oder unsensible Formulierungen zu Leistung, Urlaub und Konflikten.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Journalismus &amp; Redaktion</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>AP-Stil: aktiv, knapp. Markiert Passivkonstruktionen und versteckte Kernaussagen.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Vertrieb &amp; Akquise</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Bestimmt und überzeugend. Markiert Absicherungen, die eine Handlungsaufforderung schwächen.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Beratung</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Strukturiert und auf Führungskräfte zugeschnitten, mit der Kernaussage zuerst. Markiert weitschweifige Argumentation.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>Gemeinnützige Arbeit &amp; Förderanträge</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Auftragsorientiert und wirkungsbezogen für Geldgeber. Markiert vage Wirkungsbehauptungen.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Immobilien</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Überzeugend, aber sachlich und offenlegungsbewusst. Markiert Aussagen, die wie Garantien klingen.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Gastgewerbe &amp; Reisen</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Warm, sinnlich und serviceorientiert. Markiert flache oder rein geschäftsmäßige Formulierungen.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>dictionary</name>
    <message>
        <source>Type to find a word. Add saves what you typed.</source>
        <translation>Tippen Sie, um ein Wort zu finden. „Hinzufügen“ speichert, was Sie getippt haben.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Kein Treffer.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Ein Wort, ohne Leerzeichen.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Ein Wort, bis zu %1 Zeichen.</numerusform>
            <numerusform>Ein Wort, bis zu %1 Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>„%1“ ist bereits in Ihrem Wörterbuch.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Ihr Wörterbuch enthält %1 Wort. Entfernen Sie es, um ein weiteres hinzuzufügen.</numerusform>
            <numerusform>Ihr Wörterbuch enthält %1 Wörter. Entfernen Sie eines, um ein weiteres hinzuzufügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Noch nicht in Ihrem Konto · offline</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Noch nicht in Ihrem Konto · neuer Versuch in Kürze</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>„%1“ entfernt</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>Ihr Wörterbuch ist voll. Entfernen Sie ein Wort, um „%1“ zurückzuholen.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 Wort</numerusform>
            <numerusform>%L1 Wörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Wie Ihr Desktop (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>Ihr Desktop hat den Autostart-Eintrag nicht geändert. Sie können ihn selbst in den Autostart-Einstellungen Ihres Desktops festlegen.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Parlavent automatisch starten, wenn Sie sich anmelden.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Starten Sie Parlavent neu, um auf %1 umzustellen.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent stellt beim nächsten Start auf %1 um.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Ein anderes Profil heißt bereits „%1“.</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 – Standard</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>Prüfungen beginnen mit diesem Profil. Sie können in der Überprüfung wechseln.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>Prüfungen beginnen mit %1, dem Standard. Sie können in der Überprüfung wechseln.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>„%1“ wird zum Standard. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Nur die ersten %1 Zeichen werden verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Bis zu %1 Profil.</numerusform>
            <numerusform>Bis zu %1 Profile.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Eine Kopie dieses Profils erstellen</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Ein Profil mit den Standardeinstellungen erstellen</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Eine Prüfung braucht mindestens ein Profil.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Dieses Profil löschen</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Prüft den Text, den Sie auswählen, in jeder App.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Ein Druck prüft</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Übersetzt den Text, den Sie auswählen. Verbraucht keine Ihrer Prüfungen.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Ein Druck übersetzt</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Zeigt, wie jedes Wort klingt, und liest es vor.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Ein Druck liest vor mit</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Auswahl aussprechen</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Auswahl prüfen</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>die Standardbelegung</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>Ihr Desktop verwendet %1 bereits, daher erreicht es Parlavent nie. Ändern Sie es in den Tastatureinstellungen Ihres Desktops, oder nehmen Sie ein anderes auf.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 gibt es in der aktuellen Tastaturbelegung nicht, daher kann Parlavent es nicht verwenden. Wechseln Sie zurück zur vorherigen Belegung, nehmen Sie ein anderes auf, oder verwenden Sie %2 im Menü im Infobereich.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>Ihr Desktop hat %1 nicht an Parlavent weitergegeben – vielleicht hat eine andere App es belegt. Nehmen Sie ein anderes auf, oder verwenden Sie %2 im Menü im Infobereich.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>Ihr Desktop verwendet %1 bereits, daher würde es Parlavent nie erreichen. Ändern Sie es in den Tastatureinstellungen Ihres Desktops, oder drücken Sie ein anderes.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 ist bereits für „%2“ vergeben. Drücken Sie ein anderes.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Das Tastenkürzel für %1 wird aufgenommen. Drücken Sie das neue, oder Esc zum Abbrechen.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Tastenkürzel für %1, %2. Drücken, um ein neues aufzunehmen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>Nach %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>alles andere → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Ein Satz nach dem anderen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Stellt die Tastenkürzel für Prüfen, Übersetzen und Aussprechen auf %1, T und P zurück.</translation>
    </message>
</context>
</TS>
