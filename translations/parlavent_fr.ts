<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Nouveautés ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Ouvre les changements de cette version, dans le journal des modifications de Parlavent, dans votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Vous savez ce que vous voulez dire. Parlavent vous aide à bien l’écrire, dans votre langue.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Partager des résultats anonymes sur les applications</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Indique si la vérification automatique fonctionne dans chaque application et version. Jamais votre texte.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Recherche une version plus récente de Parlavent.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Aide ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Ouvre la documentation de Parlavent dans votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Envoyer un commentaire ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Ouvre la page de commentaires de Parlavent dans votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Copier les infos d’assistance</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Copie la version de Parlavent, celle de Linux et ce avec quoi vous vérifiez, à coller quand vous écrivez à l’assistance. Rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Liste les projets open source sur lesquels Parlavent repose.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Nécessite Debian 12, Ubuntu 24.04 ou un Linux plus récent avec X11.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>Ouverture des Paramètres…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Activer l’accessibilité</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent lit votre texte grâce à la prise en charge de l’accessibilité du bureau. Il peut l’activer pour vous.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>L’activer pour moi</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>Absent des Paramètres&#x202f;?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>Déjà activé&#x202f;?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>L’activer vous-même</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Certains bureaux ne proposent pas ce réglage dans les Paramètres. Exécutez ceci dans un terminal&#xa0;:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Retour</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>Activé, mais toujours en attente&#x202f;?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>Le bureau démarre sa prise en charge de l’accessibilité à l’ouverture de session.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Enregistrez votre travail, puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Ouvrez de nouveau **Parlavent**.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>L’accès est activé</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Retour à Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Les applications ouvertes auparavant devront peut-être être redémarrées.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Guide Parlavent</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Accès à l’accessibilité accordé. Parlavent peut maintenant lire le texte que vous sélectionnez dans d’autres applications.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Paramètres › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>Impossible d’ouvrir les Paramètres. Allez dans %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent peut vérifier le texte dans d’autres applications.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent ne peut pas vérifier le texte dans d’autres applications tant que vous n’accordez pas l’accès.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Ouvrir les Paramètres ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Accorder l’accès…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Ouvre %1 dans les Paramètres, où vous pouvez désactiver l’accès.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Ouvre la fenêtre de configuration, qui demande au bureau l’accès à l’accessibilité.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Accès à l’accessibilité</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordé</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Non accordé</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Code de connexion</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Collez le code</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossible de joindre Parlavent. Réessayez.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Ouvre votre navigateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copie le lien de connexion, pour un autre navigateur que celui par défaut.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Se connecter avec un code</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Si votre navigateur ne peut pas revenir à Parlavent, la page affiche un code à coller ici.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Se déconnecter…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Crédits du jour</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Gérer l’abonnement…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passer à Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Ouvre votre offre dans votre navigateur.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Ouvre la page de mise à niveau dans votre navigateur.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>Compte, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>Ouvre la section Compte des paramètres.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Connecté à Parlavent.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Mentions de tiers</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>Les mentions de tiers manquent dans cette copie de Parlavent.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>Activer dans %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent est à jour.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>Impossible de rechercher des mises à jour. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Cette copie de Parlavent n’a pas de flux de mises à jour. Les mises à jour viennent de là où vous l’avez installé.</translation>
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
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Suivre le réglage de votre bureau, ou fixer Parlavent en clair ou en sombre.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Apparence&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Vérification automatique</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Grammaire, orthographe et ton, vérifiés pendant la saisie. Même désactivée, Vérifier maintenant fonctionne toujours.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Prédire pendant la saisie</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Activer partout</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Pastille sur le texte sélectionné</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Traduire et Lire à voix haute à côté de ce que vous sélectionnez avec la souris. Rien n’est envoyé tant que vous n’appuyez pas sur l’un d’eux.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Inclure le contexte</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Envoie la phrase entière pour plus de précision.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>La vérification automatique et la pastille sur les pages web viennent avec l’extension.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Obtenir l’extension ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Ouvre le Chrome Web Store dans votre navigateur.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Désactivée dans</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Jamais dans les champs de mot de passe et les gestionnaires de mots de passe, les éditeurs de code, les terminaux ou les applications bancaires.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>Modifier dans les Paramètres</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Ouvre Paramètres › Applications.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Contexte activé**&#xa0;: envoie la phrase entière pour plus de précision.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Contexte désactivé**&#xa0;: seuls les mots que vous sélectionnez sont envoyés.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Envoie la phrase entière pour plus de précision.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Contexte&#xa0;: activé</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Contexte&#xa0;: désactivé</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Trop de demandes auxquelles Parlavent n’a pas pu répondre. Réessayez dans %n minute.</numerusform>
            <numerusform>Trop de demandes auxquelles Parlavent n’a pas pu répondre. Réessayez dans %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Les crédits du jour sont épuisés</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Demander est en pause pour un moment</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Trop long pour une demande</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Limitez votre texte à %1 caractères et votre demande à %2.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Trop de demandes cette minute</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Patientez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent traite vos autres requêtes. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Impossible de joindre Parlavent</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>Rien n’a été décompté. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>Impossible de répondre à cette demande</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>Rien n’a été décompté.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent ne peut pas vous aider sur ce point.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Demander répond sur cette discussion&#xa0;: ce qui a été dit, décidé ou demandé, ou toute autre question à son sujet.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Demander répond sur votre sélection&#xa0;: ce qu’elle dit, ce qu’elle signifie, un exemple, ou toute autre question à son sujet.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Demander travaille sur votre texte&#xa0;: demandez-lui de l’écrire, de le modifier ou de l’expliquer.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>Votre texte a changé depuis votre demande. Copiez la réponse, ou redemandez.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Cette application n’accepte pas le texte de Parlavent. Copiez-le, puis collez-le.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Réponse. %1</translation>
    </message>
</context>
<context>
    <name>AskAnswerArea</name>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Entrée</translation>
    </message>
    <message>
        <source>Ask. Waiting for the answer.</source>
        <translation>Demande. En attente de la réponse.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Insérer en dessous · Remplacer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>Impossible de terminer cette réponse.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>Votre demande a changé. Appuyez sur Entrée pour y répondre.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Remplacer votre texte</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Insérer en dessous</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Insérer la réponse sous votre texte</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>Lire la réponse à voix haute</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passer à Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Besoin de plus&#x202f;? Contactez-nous</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Rédiger une réponse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Expliquer simplement</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Donner un exemple</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Résumer cette discussion</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Répondre au message sélectionné</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Poursuivre là où votre texte s’arrête</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>Les points essentiels, et ce qu’on attend de vous</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>Les points essentiels, à lire</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>L’idée en termes simples</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Un exemple concret qui rend les choses claires</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Expliquer simplement</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Donner un exemple</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Rédiger une réponse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Demander à propos de cette discussion…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Demander autre chose…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Demander à propos de la sélection…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Demandez à l’IA de faire ce que vous voulez de votre texte…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Demander à propos de cette discussion</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Demander à propos de la sélection</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Demander à propos de votre texte</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Terminez la connexion dans votre navigateur</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Cette page avance dès que vous êtes connecté.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copie le lien de connexion, pour un autre navigateur que celui par défaut.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Se connecter avec un code</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Si votre navigateur ne peut pas revenir à Parlavent, la page affiche un code à coller ici.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Collez le code de votre navigateur</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Connectez-vous sur la page qui s’est ouverte, puis copiez son code et collez-le ici.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Code de connexion</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Collez le code</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Rien n’a changé sur cet ordinateur. Recommencez quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Votre navigateur ne s’est pas ouvert. Copiez le lien et ouvrez-le dans votre navigateur.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>Vérifier pendant la saisie&#x202f;?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>La vérification automatique est activée</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Obtenez ce type de corrections pendant la saisie.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Obtenez des corrections pendant la saisie.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Chaque vérification consomme des crédits.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Désactivez-la à tout moment depuis la zone de notification.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>%1&#xa0;: ce paragraphe n’a pas encore été vérifié.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>Impossible de déterminer la langue de ce paragraphe.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1&#xa0;: pas encore vérifié pendant la saisie. Sélectionnez le texte et appuyez sur le raccourci de vérification.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Cette langue n’est pas encore vérifiée pendant la saisie. Sélectionnez le texte et appuyez sur le raccourci de vérification.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Cette langue n’est pas encore vérifiée pendant la saisie. Utilisez Vérifier maintenant ou le raccourci.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Désactiver dans %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Résumer cette discussion</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Suspendre pendant 1 heure</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Pendant 1 heure</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Désactiver les prédictions</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>Dans ce champ de texte</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Signaler un problème…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Continuer la connexion</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 est désormais le choix par défaut</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Impossible d’enregistrer votre accord, rien n’a donc été envoyé.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>Lire quoi</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Résumer sous forme de</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>Définir «&#xa0;%1&#xa0;» par défaut</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Résumer en</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Depuis les non-lus</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Depuis votre dernier message</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>%1 derniers</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Par sujet</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>L’essentiel</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Qui a dit quoi</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>À l’écran</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>Aucune ligne non lue</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>Rien après</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Rien ici pour l’instant</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>Pas à l’écran</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 message sur %2</numerusform>
            <numerusform>%1 messages sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 message</numerusform>
            <numerusform>%1 messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 message, c’est plus que ce qu’un résumé peut lire. Le plus récent (%2) a été résumé, à partir de %3 : « %4 »</numerusform>
            <numerusform>%1 messages, c’est plus que ce qu’un résumé peut lire. Les %2 plus récents ont été résumés, à partir de %3&#xa0;: «&#xa0;%4&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Résumer envoie les messages affichés dans %1, avec le nom de leurs expéditeurs, à %2, avec votre clé.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Résumer envoie les messages affichés dans %1, avec le nom de leurs expéditeurs, à l’IA de Parlavent pour rédiger le résumé.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>Résumer cette discussion</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Lire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Remontez dans la discussion pour en lire plus</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>Résumer dans une autre langue</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Résumer sous forme de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Avant votre premier résumé de discussion</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>J’accepte de partager les messages de discussion pour les résumés.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Impossible d’enregistrer votre accord, rien n’a donc été envoyé.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Aucun message à lire ici</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Sélectionnez les messages, puis utilisez Demander › Résumer.</translation>
    </message>
    <message>
        <source>Chat: %1</source>
        <translation>Discussion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Couldn’t tell who wrote each message</source>
        <translation>Impossible de savoir qui a écrit chaque message</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Trop peu de contenu à résumer pour l’instant. Sélectionnez les messages et posez une question dessus.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Mettre à jour Parlavent</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Trop de requêtes vers %1. Patientez un instant, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 est occupé. Réessayez bientôt.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 n’est pas connecté.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 n’a pas accepté votre clé.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>Votre crédit %1 est épuisé</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 ne propose pas ce modèle.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>Impossible de joindre %1. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Ce texte n’a pas été vérifié</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Impossible de lire les paramètres de votre service d’IA</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configurez-le dans Paramètres › Modèles.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Ajoutez-le de nouveau dans Paramètres › Modèles.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Ajoutez du crédit, puis réessayez.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Choisissez-en un autre dans Paramètres › Modèles.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 a refusé de le vérifier.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>La vérification automatique repère les fautes en direct, dans toutes les applications</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Reformulez ou traduisez ce que vous sélectionnez</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Fonctionne dans les langues dans lesquelles vous écrivez</translation>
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
        <translation>La vérification prend jusqu’à environ %1 caractères. Ouvrez le texte dans Write pour tout vérifier.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Sélectionnez jusqu’à environ %1 caractères.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>La vérification automatique est en pause jusqu’à demain, quand vos crédits reviennent.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>La vérification automatique est en pause jusqu’à %1, quand vos crédits reviennent.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Vous avez utilisé les %1 crédits du jour.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Vous avez utilisé les crédits du jour.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Ils reviennent à %1.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Ils reviennent demain.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Votre session a expiré. Reconnectez-vous, et Parlavent démarre ici, dans cette carte.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Connectez-vous et Parlavent démarre ici.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>votre clé</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>votre compte</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>aucune clé</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 n’a pas accepté votre clé.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 n’est pas connecté.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 ne propose pas ce modèle.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossible de terminer cette vérification</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Connectez-vous pour vérifier avec Parlavent</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>C’est gratuit, avec 1&#x202f;000 crédits par jour.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Connectez-vous pour utiliser votre propre clé</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Votre clé reste sur cet ordinateur. Vous pourrez la réutiliser une fois connecté, gratuitement.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Votre session a expiré. Reconnectez-vous pour utiliser votre propre clé.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>Votre session sur cet ordinateur a expiré</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Cette vérification n’a pas été envoyée. Reconnectez-vous pour continuer à vérifier avec Parlavent.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Les crédits du jour sont épuisés</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent traite vos autres requêtes. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Trop long à vérifier</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Trop long à vérifier en une fois</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Ce texte n’a pas été vérifié</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Impossible de lire les paramètres de votre service d’IA</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>Rien n’a été envoyé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Mettre à jour Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Cette version ne vérifie, ne reformule et ne traduit plus. Vos brouillons et paramètres sont en sécurité.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Mettre à jour Parlavent…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Ajoutez-le de nouveau dans Paramètres › Modèles.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configurez-le dans Paramètres › Modèles.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Choisissez-en un autre dans Paramètres › Modèles.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Ajoutez du crédit, puis réessayez.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>En pause tant que la saisie sécurisée est active.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Votre assistant d’écriture IA</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free&#xa0;: 1&#x202f;000 crédits par jour.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>Les crédits dépendent de la quantité de texte que l’IA de Parlavent lit et écrit pour vous&#xa0;: la vérification d’une phrase en prend quelques-uns, une longue traduction beaucoup.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Gratuit avec un compte.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Vérifiez les informations du service d’IA et son adresse&#xa0;: HTTPS, ou HTTP sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln crédit par jour</numerusform>
            <numerusform>%Ln crédits par jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 crédit sur %Ln aujourd’hui</numerusform>
            <numerusform>%1 crédits sur %Ln aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Réinitialisés chaque jour</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Réinitialisés à %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Votre session a expiré</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Reconnectez-vous pour continuer à vérifier avec Parlavent.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, déconnecté. %1. %2</translation>
    </message>
    <message>
        <source>Parlavent, %1: %2.</source>
        <translation>Parlavent, %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ChecksWidgetCard</name>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Ouvre %1 dans votre navigateur.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>Votre compte</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Aucune clé</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent copie la sélection à chaque appui, puis rétablit votre presse-papiers.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Tout service compatible OpenAI ou Anthropic, en HTTPS, ou en HTTP sur cet ordinateur, comme Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>Racine de l’API</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Une nouvelle adresse efface la clé enregistrée. Saisissez-la de nouveau après l’enregistrement.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>En-tête de la clé</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Modèles — un id | Nom par ligne</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Variable d’environnement (facultatif)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>En-têtes supplémentaires</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Nom: valeur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>Supprimer le service d’IA…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Supprimer %1&#x202f;?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>Ses informations et sa clé enregistrée sont supprimées de cet ordinateur.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Ma passerelle</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>Voir comment fonctionne %1</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 sur 1&#xa0;: remplacer %2 par %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammaire</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Lire la correction %1 à voix haute</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Anglais américain</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Lentement</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Fermer les suggestions</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Recherche du sens…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Fermer les suggestions</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Votre texte</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (détecté)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>Votre texte · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>Ajouter «&#xa0;%1&#xa0;» à votre dictionnaire</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>«&#xa0;%1&#xa0;» ajouté à votre dictionnaire</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Annuler l’ajout de %1</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Votre dictionnaire contient %1 mot. Supprimez-le dans les Paramètres.</numerusform>
            <numerusform>Votre dictionnaire contient %1 mots. Supprimez-en un dans les Paramètres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Annuler la suppression de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>Votre dictionnaire</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>La vérification automatique ignore ces mots, sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Ajouter ou rechercher un mot</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Aucun mot pour l’instant.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent ne lit jamais les champs de mot de passe.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent ne lit jamais %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>votre PC Windows</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>votre Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>un autre ordinateur Linux</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>votre navigateur</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>votre compte</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>Impossible de lire la sélection dans %1 — écrivez-la ou collez-la plutôt ici.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>Impossible de lire une sélection — écrivez-la ou collez-la plutôt ici.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Collez-le ici, puis appuyez sur %1 pour le traduire.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Mis à jour avec les modifications de %1 à %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>Rien n’était sélectionné — écrivez ou collez plutôt le texte ici.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent ne lit pas ses propres fenêtres — écrivez ou collez plutôt le texte ici.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Un brouillon contient jusqu’à 100&#x202f;000 caractères. Le reste n’a pas été collé.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Un brouillon contient jusqu’à 100&#x202f;000 caractères. Supprimez du texte pour continuer à écrire.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passer à Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Ouvre la page des tarifs dans votre navigateur.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Les autres applications sont hors de portée</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Vous pouvez toujours vérifier du texte ici.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Accorder l’accès…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Ouvre la fenêtre de configuration, qui demande au bureau l’accès à l’accessibilité.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>Les différences sont surlignées. Rien n’est perdu tant que vous n’avez pas choisi.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Pas encore dans votre compte</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>Conserver les deux enregistre votre version comme nouveau brouillon.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Utiliser la copie enregistrée</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conserver les deux</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Saisissez ou collez du texte, puis choisissez Vérifier le brouillon. Appuyez sur Ctrl-Entrée pour vérifier sans quitter le texte.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Lance la même vérification que Parlavent utilise sur le texte sélectionné.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Vérifier le brouillon, indisponible</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Vérifier le brouillon</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>rien à vérifier pour l’instant</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>Copier le brouillon</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Copie le brouillon entier.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (votre copie)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Cette image dépasse 10 Mo.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Impossible d’ajouter des images pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>Vos images occupent la totalité des %1 de l’offre Free. Supprimez-en, ou passez à Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>Vos images occupent tout votre espace. Supprimez-en pour en ajouter d’autres.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n image n’est pas encore dans votre compte.</numerusform>
            <numerusform>%n images ne sont pas encore dans votre compte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Conservé uniquement sur cet ordinateur&#xa0;: écrit alors qu’un autre compte était connecté</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modifié à deux endroits</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Trop long pour être synchronisé (%1 caractère sur %2)</numerusform>
            <numerusform>Trop long pour être synchronisé (%1 caractères sur %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Pas encore dans votre compte · nouvel essai bientôt</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Pas encore dans votre compte · hors ligne</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Image non disponible</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>Non envoyée.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Image non chargée</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n image n’a pas pu être collée. Copiez-la seule, puis collez-la ici.</numerusform>
            <numerusform>%n images n’ont pas pu être collées. Copiez-les séparément, puis collez-les ici.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Cette image dépasse 10 Mo.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Un brouillon contient jusqu’à 50 images.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Impossible d’ajouter des images pour le moment. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Prononcer la sélection</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Vérifier la sélection</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Sélectionnez du texte dans n’importe quelle application.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Choisissez %1 dans la zone de notification.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Appuyez sur %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Démo&#xa0;: vous tapez et faites une pause, et les mots suivants apparaissent en bleu après le curseur. Tab prend un mot, Maj-Tab le reste, et continuer à taper les ignore.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Tapez, puis faites une pause après une espace.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>Les mots suivants apparaissent après le curseur, en bleu.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab prend un mot.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Maj-Tab prend le reste. Continuez à taper pour les ignorer.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Démo&#xa0;: vous tapez et faites une pause, et une faute est soulignée. Un clic sur le soulignement affiche la correction, et Accepter l’applique.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Tapez comme d’habitude.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Faites une pause, et Parlavent vérifie le paragraphe.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Cliquez sur un soulignement pour voir la correction, puis sur Accepter.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Démo&#xa0;: sélectionner du texte avec la souris affiche la pastille à côté. Traduire affiche la traduction, et le haut-parleur lit le texte à voix haute.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Appuyez sur Traduire, ou sur %1 pour l’entendre à voix haute.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Sélectionnez du texte avec la souris.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>La pastille apparaît à côté.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Démo&#xa0;: un mot d’un message reçoit son sens habituel, puis le sens qu’il a dans cette phrase.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Sélectionnez un mot que vous lisez.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Seul, il reçoit son sens le plus courant.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Avec le contexte activé, sa phrase est aussi envoyée.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Il reçoit maintenant le sens qu’il a ici.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Acceptez chaque modification, ou ignorez-la.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Démo&#xa0;: sélectionnez du texte et choisissez %1 dans la zone de notification, puis acceptez ou ignorez chaque modification.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Démo&#xa0;: sélectionnez du texte et appuyez sur %1, puis acceptez ou ignorez chaque modification.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Choisissez une traduction, et elle remplace votre sélection.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Démo&#xa0;: sélectionnez du texte et choisissez %1 dans la zone de notification, puis choisissez une traduction pour le remplacer.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Démo&#xa0;: sélectionnez du texte et appuyez sur %1, puis choisissez une traduction pour le remplacer.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Démo&#xa0;: sélectionnez des mots et choisissez %1 dans la zone de notification pour voir comment chacun se prononce. Écouter les lit à voix haute.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Démo&#xa0;: sélectionnez des mots et appuyez sur %1 pour voir comment chacun se prononce. Écouter les lit à voix haute.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Sélectionnez les mots.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Voyez comment chaque mot se prononce, et appuyez sur Écouter pour l’entendre.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 mot</numerusform>
            <numerusform>%L1 mots</numerusform>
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
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Titre %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Uniquement les menus et fenêtres de Parlavent. Il vérifie de toute façon toutes les langues dans lesquelles vous écrivez.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent vous prévient quand une mise à jour est prête. Vous choisissez quand l’installer.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Modifier dans Profil ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Pendant l’enregistrement d’un nouveau raccourci</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Échap annule. Les touches déjà utilisées par votre bureau sont refusées.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>Les mêmes actions, sans les touches</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menu de la zone de notification</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Vérifier, Traduire et Prononcer la sélection.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>S’ouvre quand rien n’est sélectionné.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Par défaut&#xa0;: Ctrl+Maj+Super+D, T et P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Votre texte</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Lire le texte sélectionné à voix haute</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>Parlavent dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>Parlavent dans %1</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, vérification en cours</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent ne peut pas souligner de texte dans %1</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 suggestion</numerusform>
            <numerusform>Parlavent, %L1 suggestions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Précédent ou suivant</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent n’a pas encore testé cette application</translation>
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
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammaire</translation>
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
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Grammaire</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>Soulignement précédent ou suivant</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Laisse ceci inchangé et passe au suivant.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Accepter (%1)</numerusform>
            <numerusform>Tout accepter (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Annuler l’acceptation de %1 correction</numerusform>
            <numerusform>Annuler l’acceptation de %1 corrections</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» en «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 sur %3&#xa0;: remplacer %4 par %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Ce texte a changé — la correction ne convient plus.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Lire la correction %1 à voix haute</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 remarque dans ce message</numerusform>
            <numerusform>%L1 remarques dans ce message</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correction acceptée</numerusform>
            <numerusform>%L1 corrections acceptées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (avant : %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Soulignements Parlavent</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Badge Parlavent</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Pastille de reformulation Parlavent</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>Demander à l’IA à propos de la sélection</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Reformuler</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>Reformuler la sélection</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>Lire la sélection à voix haute</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Remplacer la sélection</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>De&#xa0;: %1. Choisissez la langue du texte</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Vers&#xa0;: %1. Choisissez la langue de traduction</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>détecté</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>récente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Autres langues</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossible de terminer cette vérification</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossible de terminer cette traduction</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 pour l’instant. Vérification du reste…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 pour l’instant. Traduction du reste…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>Traduction du reste…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Vérification du reste…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduction avec Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Reformulation avec %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Reformulation…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Lire l’option %1 à voix haute</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Remplacer la sélection</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 option</numerusform>
            <numerusform>%L1 options</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>Traduction du reste… Cela peut prendre jusqu’à une minute.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>Vérification du reste… Cela peut prendre jusqu’à une minute.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Traduction avec Parlavent. Cela peut prendre jusqu’à une minute.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Reformulation avec %1… Cela peut prendre jusqu’à une minute.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Reformulation… Cela peut prendre jusqu’à une minute.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Reformuler</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Précédent ou suivant</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traduire de nouveau avec</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Reformuler de nouveau avec</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Déplié</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Lire le texte sélectionné à voix haute</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossible de terminer cette traduction</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossible de terminer cette vérification</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>Aucune autre formulation n’a été proposée.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passer à Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Besoin de plus&#x202f;? Contactez-nous</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Ouvre la page de mise à niveau dans votre navigateur.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Rédige un e-mail à l’assistance de Parlavent dans votre application de messagerie.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Mettre à jour Parlavent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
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
        <translation>Maj</translation>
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
        <translation>Rechercher des langues</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Aucune langue ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Parlavent démarrera désormais automatiquement quand vous ouvrirez une session sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Suggestions prêtes</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Vérification avec %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Vérification du texte…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Aucune correction à afficher</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>%1 suggestion qui modifiait la mise en forme a été écartée.</numerusform>
            <numerusform>%1 suggestions qui modifiaient la mise en forme ont été écartées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>1 autre suggestion qui modifiait la mise en forme a été écartée.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>%1 autre suggestion qui modifiait la mise en forme a été écartée.</numerusform>
            <numerusform>%1 autres suggestions qui modifiaient la mise en forme ont été écartées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Write est ouvert. Saisissez ou collez du texte, puis choisissez Vérifier le brouillon.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Modèle pour %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>Activer %1</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>Les vérifications envoient alors le texte sélectionné à %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>Désactiver %1</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Arrête les vérifications avec %1. Sa clé reste enregistrée.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Arrête les vérifications avec %1.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>Configurer %1</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>Ajoute une clé pour %1. Fonctionne aussi sans.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Montre comment connecter %1.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Déconnecter %1</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>Supprime la clé enregistrée pour %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Connectez-vous pour utiliser Parlavent Engine</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>Utiliser $%1</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Lue à chaque requête, jamais copiée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Connectez-vous pour utiliser votre propre clé.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>Connexion impossible. Vérifiez la clé et réessayez.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Clé d’API %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Collez votre clé</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Obtenir une clé auprès de %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Ouvre la page des clés d’API de %1 dans votre navigateur.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>En savoir plus ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>En savoir plus sur l’utilisation de votre propre clé</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Ouvre la documentation de Parlavent dans votre navigateur.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>Utiliser $%1 à la place</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Lit %1 à chaque requête sans copier sa valeur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Rechercher des modèles</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Rechercher des modèles et des services d’IA</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>Modifier le service d’IA</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>Ajouter un service d’IA</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Avec votre compte Parlavent</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>connectez-vous pour l’utiliser</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 est actif. Les vérifications envoient désormais le texte sélectionné à %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 est désactivé. Les vérifications n’envoient plus le texte sélectionné à %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 connecté.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Enregistré. Impossible de vérifier la clé auprès de %1.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 déconnecté.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 supprimé.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>Impossible de modifier %1. Réessayez.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatible Anthropic</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatible OpenAI</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 n’est lu que par %2. Utilisez un autre nom.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 appartient généralement à un autre service.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Utilisez un nom se terminant par _KEY ou _TOKEN.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>Votre texte et votre clé iront à %1, sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>Votre texte et votre clé iront à %1, sur votre réseau local.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>Votre texte et votre clé iront à %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP est réservé à un service sur cet ordinateur. Utilisez https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Un service d’IA avec cet ID existe déjà. Choisissez un autre ID.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>Ajouter un service d’IA…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>Services d’IA</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Vérification avec</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Vérification avec %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>Votre compte Parlavent</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Nouveaux brouillons</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Ce avec quoi un brouillon commence. Chaque brouillon peut toujours les activer ou les désactiver.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Vérification automatique</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Grammaire, orthographe et ton, vérifiés pendant la saisie. Chaque vérification consomme des crédits.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Prédire pendant la saisie</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>Les mots suivants après le curseur, dans Write sur le web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Déjà utilisée</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, sur votre compte</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent pour Chrome et Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Vérification automatique sur chaque page web</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Ajouter ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent sur le web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Écrivez depuis n’importe quel ordinateur</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Ouvrir ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Toutes les apps Parlavent</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Toutes les apps</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, navigateurs et le web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>Tout voir ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Obtenir Parlavent sur</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>S’ouvre dans votre navigateur par défaut.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Zone de déplacement Parlavent</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Réponse · Mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Prendre un mot</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>Prendre le reste</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Prédiction Parlavent</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>Les prédictions sont désactivées dans ce champ</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Suggestion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>Prédictions en pause ici jusqu’à %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Merci. Parlavent lit chaque signalement de ce type.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Les signalements sont suspendus pour le moment.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Limite de signalements atteinte pour le moment. Merci&#x202f;!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Connectez-vous pour envoyer un signalement</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Impossible d’envoyer le signalement. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Signaler un problème dans %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Envoie %1, %2 et le fonctionnement de la vérification automatique dans l’application. Jamais votre texte.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Envoie %1 %2, %3 et le fonctionnement de la vérification automatique dans l’application. Jamais votre texte.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Merci. Parlavent lit chaque signalement de ce type.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Ajouter une note (facultatif)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Ouvre un profil à modifier. Les vérifications commencent avec le profil par défaut.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nouveau…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>Les vérifications commencent avec ce profil</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Commencer chaque vérification avec ce profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Contexte d’écriture</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Définit le ton des suggestions.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Modifie uniquement le ton, jamais la grammaire ni l’orthographe.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Options de reformulation</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Nombre de versions que Reformuler vous propose.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instructions personnalisées</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Oriente uniquement le ton.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Oriente le ton des suggestions. La vérification grammaticale reste la même.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Facultatif&#xa0;: votre ton et votre style</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (copie)</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>Vérifie de nouveau le même texte avec un autre profil.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>compacte</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>L’alphabet phonétique international est disponible pour les mots anglais. Écouter le prononce en %1.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>Aucune transcription phonétique pour %1. Écouter le prononce quand même.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>Aucune transcription phonétique pour %1. Écouter les prononce quand même.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Anglais américain</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 mot</numerusform>
            <numerusform>%L1 mots</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>L’alphabet phonétique international est disponible pour les mots anglais.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a word the note names, in the language&apos;s quotation marks</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PronounceView</name>
    <message>
        <source>Pronounce</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Lentement</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Lire à voix haute sur cet ordinateur</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Revenir au texte</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Impossible de lire la sélection ici</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Rien à vérifier ici&#xa0;: uniquement des chiffres, des images ou du code.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>Votre **assistant d’écriture IA**
Travaillez mieux. **Accomplissez davantage.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Configurer Parlavent</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Technologies d’assistance</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>Dans %1, activez %2.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>Impossible d’ouvrir les Paramètres. Allez dans %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Rouvre %1 dans les Paramètres, avec le guide.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Vérification automatique</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reformuler</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Prédire</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Les fautes sont soulignées pendant la saisie, dans toutes les applications. **Cliquez sur le soulignement, puis sur Accepter.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Sélectionnez du texte dans n’importe quelle application et appuyez sur votre raccourci** pour tout vérifier d’un coup. Appuyez dessus maintenant, ou cliquez sur les touches.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Sélectionnez vos propres mots et cliquez sur Reformuler** pour une autre façon de le dire.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Sélectionnez un texte que vous lisez et cliquez sur Traduire.** N’importe quelle langue.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>Les mots suivants s’affichent après une pause. **Appuyez sur Tab pour un mot, Maj-Tab pour tous.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Cliquez sur le badge dans la zone de saisie d’une discussion** pour rattraper ce que vous avez manqué.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Pas encore ouvert</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Activez Parlavent dans les applications au démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>L’entrée de démarrage n’a pas pu être modifiée. Vous pouvez la définir dans les applications au démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Démarrer Parlavent automatiquement à l’ouverture de session sur cet ordinateur.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Presque prêt</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Sélectionnez du texte n’importe où et appuyez sur votre raccourci, et Parlavent le vérifiera pour vous.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>Les vérifications nécessitent une connexion à votre compte Parlavent. Connectez-vous, puis sélectionnez du texte n’importe où et appuyez sur votre raccourci.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>La connexion a expiré</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossible de joindre Parlavent. Réessayez.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Ce code n’a pas fonctionné. Collez-le de nouveau, ou recommencez.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Ouvre %1 dans votre navigateur.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 ne partage pas ce que vous sélectionnez. Copiez-le, puis collez-le dans Write.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 crédits par jour, partagés entre tous vos appareils</numerusform>
            <numerusform>%1 crédits par jour, partagés entre tous vos appareils</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Lire en</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Lire en&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>Faire glisser pour déplacer</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduction avec Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traduire de nouveau avec</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Faites glisser pour redimensionner. Double-cliquez pour la taille habituelle.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduction avec Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Copier · Lire à voix haute</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Déplié</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>Lire le sens à voix haute</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Impossible de trouver le sens.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Recherche du sens…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Une explication, en une ligne</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>Original&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Déplié</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Replié</translation>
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
        <translation>Lire le texte sélectionné à voix haute</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>Lire %1 à voix haute</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>«&#xa0;%1&#xa0;» restauré</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>«&#xa0;%1&#xa0;» a déjà été supprimé définitivement.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été restauré. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été supprimé. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>«&#xa0;%1&#xa0;» supprimé</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Récemment supprimés</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>Les brouillons supprimés dans Write ou les applications restent ici 30 jours, puis sont supprimés définitivement.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Les brouillons supprimés sur cet ordinateur restent ici 30 jours, puis sont supprimés définitivement.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>Impossible de charger les Récemment supprimés de votre compte. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>Le titre d’un brouillon</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>Ses mots après le titre</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Rien ici.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>Restaurer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Supprimer maintenant…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>Supprimer maintenant «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;» maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>Il ne pourra pas être restauré.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Supprimer maintenant</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Appuyez sur les nouvelles touches…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Connectez-vous pour envoyer un signalement</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Les signalements nécessitent un compte gratuit.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Choisissez une raison</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>Quel est le problème&#x202f;? Facultatif</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>Quel est le problème&#x202f;? Facultatif, jusqu’à 500 caractères</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Impossible d’envoyer le signalement. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
</context>
<context>
    <name>ReviewCard</name>
    <message>
        <source>Replace selection</source>
        <translation>Remplacer la sélection</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Revérifier</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Laisse cette phrase inchangée et passe à la suivante.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Cela modifie le champ ci-dessus — nulle part ailleurs.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Signaler…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (avant : %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>Remplacer la sélection</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Source %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>Cette ligne a changé — la correction ne convient plus.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>Impossible de copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>Impossible d’écrire dans l’application.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Se connecter — c’est gratuit</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Votre assistant d’écriture IA</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passer à Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>Ouvrir dans Write</translation>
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
        <translation>Reformulation</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>Texte modifié</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Non copié</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Non écrit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Cela peut prendre jusqu’à une minute</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 ne permet pas à Parlavent d’écrire ici. Copier le place dans le presse-papiers.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Cette application ne permet pas à Parlavent d’écrire ici. Copier le place dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Modifier les profils…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Amical</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Plus formel</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Reconnaissant</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Assuré</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Plus doux</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Plus décontracté</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Décontracté</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>Hésitant</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>Plus assuré</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Contrit</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Moins d’excuses</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Impatient</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Plus chaleureux</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Accusateur</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Déçu</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Plus positif</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 proposition</numerusform>
            <numerusform>%L1 propositions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 suggestion</numerusform>
            <numerusform>%L1 suggestions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 proposition pour remplacer toute la sélection, élément 1 sur %L1. Suggestions prêtes</numerusform>
            <numerusform>%L1 propositions pour remplacer toute la sélection, élément 1 sur %L1. Suggestions prêtes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 suggestion de phrase, élément 1 sur %L1. Suggestions prêtes</numerusform>
            <numerusform>%L1 suggestions de phrases, élément 1 sur %L1. Suggestions prêtes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>%L1 proposition restante</numerusform>
            <numerusform>%L1 propositions restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>%L1 suggestion de phrase restante</numerusform>
            <numerusform>%L1 suggestions de phrases restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 proposition de plus, %L2 au total</numerusform>
            <numerusform>%L1 propositions de plus, %L2 au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 suggestion de phrase de plus, %L2 au total</numerusform>
            <numerusform>%L1 suggestions de phrases de plus, %L2 au total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1&#xa0;: remplacer %2 par %3. Source&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Lire la proposition %1 à voix haute</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Lire la phrase %1 à voix haute</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Message · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reformuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Essayer une autre</translation>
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
        <translation>Suspendre pendant 1 heure</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Désactiver dans %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Pendant 1 heure</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Pastille de sélection Parlavent</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Carte de sélection Parlavent</translation>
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
        <translation>Ouvrir Write</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>Rien n’était sélectionné.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Se connecter à Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Terminez la connexion dans votre navigateur</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Collez le code de votre navigateur</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>La connexion a expiré</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>Votre session a expiré. Rien n’a été supprimé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free&#xa0;: 1&#x202f;000 crédits par jour pour toutes les fonctionnalités. Vos profils et brouillons se synchronisent sur tous vos appareils.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Ceci se met à jour quand vous avez terminé.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Connectez-vous sur la page qui s’est ouverte, puis copiez son code et collez-le ici.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Rien n’a changé sur cet ordinateur. Recommencez quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossible de joindre Parlavent. Réessayez.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Ce code n’a pas fonctionné. Collez-le de nouveau, ou recommencez.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>Les modifications s’appliquent immédiatement</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>S’applique à votre prochaine vérification</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Fonctionne dans toutes les applications</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Ouvre la section %1 des paramètres.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>En attente de votre navigateur</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Votre session a expiré</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free&#xa0;: 1&#x202f;000 crédits par jour.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Ceci supprime vos profils, brouillons, clés et paramètres de cet ordinateur et fait repartir Parlavent de zéro. Ce qui est dans votre compte revient quand vous vous reconnectez.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Certaines modifications n’ont pas atteint votre compte et seront perdues.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 brouillon n’a pas atteint votre compte. La déconnexion le supprime de cet ordinateur.</numerusform>
            <numerusform>%1 brouillons n’ont pas atteint votre compte. La déconnexion les supprime de cet ordinateur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>La synchronisation de Write est désactivée : votre brouillon (%1) n’est donc que sur cet ordinateur. La déconnexion le supprime.</numerusform>
            <numerusform>La synchronisation de Write est désactivée&#xa0;: vos %1 brouillons ne sont donc que sur cet ordinateur. La déconnexion les supprime.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Synchronisé · à l’instant</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>Synchronisé · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>Non synchronisé · hors ligne</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Reconnectez-vous pour continuer la synchronisation</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Non synchronisé · supprimez un profil pour synchroniser</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Non synchronisé · nouvel essai bientôt</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>Les instructions personnalisées de %1 ont été réduites à 200 caractères, le maximum qu’une vérification utilise.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Connectez-vous pour utiliser les prédictions avec votre propre clé.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Chaque pause envoie le paragraphe à %1&#xa0;: une requête sur votre clé.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Connectez-vous pour utiliser les prédictions avec Parlavent.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>Les mots suivants apparaissent 1 seconde après que vous arrêtez de taper.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Désactivées dans %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’à %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Vérification automatique</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Reformulation et traduction</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Prédictions</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write et profils</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Vous n’aurez plus accès à&#xa0;:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Se déconnecter de Parlavent&#x202f;?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Votre navigateur ne s’est pas ouvert. Copiez le lien et ouvrez-le dans votre navigateur.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>Votre navigateur ne s’est pas ouvert</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Paramètres %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Navigation des paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Accorder l’accès à l’accessibilité</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Pour que Parlavent puisse lire le texte que vous sélectionnez, et réécrire à sa place la correction acceptée.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Lire le guide ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Lire le guide sur l’accès à l’accessibilité</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Ouvre la documentation de Parlavent dans votre navigateur.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Accorder l’accès…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Demande au bureau d’activer sa prise en charge de l’accessibilité, ou ouvre ses paramètres.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>L’accès est activé</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>En attente de vous dans les Paramètres</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Suivez le guide à l’écran. Cette page le remarquera.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Afficher de nouveau le guide</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>Ça ne fonctionne toujours pas&#x202f;? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>Accorder l’accès… l’active pour vous, ou ouvre les Paramètres.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Activez-y %1.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Revenez ici. Cette page le remarque d’elle-même.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>C’est le bureau qui gère ce réglage, pas Parlavent. Vous pouvez le désactiver à tout moment.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Retour</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Découvrir ce qu’il fait</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Six courtes démos sur des exemples. Essayez-en autant que vous voulez.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>Rien de sélectionné&#x202f;? Les mêmes touches ouvrent un nouveau brouillon.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent se trouve dans votre zone de notification, là-haut.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>L’essayer dans Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>Moins d’une minute de configuration. Ensuite, il est là dès que vous écrivez.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>Ça ne fonctionne toujours pas&#x202f;?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>La solution la plus probable d’abord. Cette page remarque dès que l’accès est activé.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Rouvrez les paramètres d’accessibilité et vérifiez que le réglage est activé.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Rouvre les paramètres d’accessibilité du bureau, avec le guide.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Si cela ne fonctionne toujours pas, quittez Parlavent et rouvrez-le.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>Les paramètres n’ont pas pu être ouverts. Ouvrez-les vous-même et allez dans %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Retour</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Découvrir ce qu’il fait</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Étape en cours</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Non terminée</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Fermez à tout moment. La zone de notification garde votre progression.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Se connecter à Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free&#xa0;: 1&#x202f;000 crédits par jour.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Ouvre votre navigateur.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Impossible de joindre Parlavent. Réessayez.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>Ce que vous vérifiez et tapez dans d’autres applications est envoyé à Parlavent.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Vous êtes connecté</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent n’a pas pu basculer les vérifications sur votre compte.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>Parlavent vérifie désormais avec votre compte.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Retour</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Votre session a expiré. Reconnectez-vous pour utiliser votre propre clé.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Connectez-vous pour utiliser votre propre clé</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Votre assistant d’écriture IA</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Votre clé reste sur cet ordinateur. Vous pourrez la réutiliser une fois connecté, gratuitement.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Votre session a expiré. Reconnectez-vous, et Parlavent démarre ici, dans cette carte.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Connectez-vous et Parlavent démarre ici.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>La vérification automatique repère les fautes en direct, dans toutes les applications</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Reformulez ou traduisez ce que vous sélectionnez</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Fonctionne dans les langues dans lesquelles vous écrivez</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Se connecter — c’est gratuit</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Ouvre %1 dans votre navigateur.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free&#xa0;: 1&#x202f;000 crédits par jour.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>Aucune voix en %1 sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, mise à jour disponible</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, configuration inachevée</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, mis à jour vers %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Ouvrir Parlavent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>Impossible de lire votre fichier de réglages. Il a été conservé à côté de %1 pour que vous puissiez l’examiner, et Parlavent démarre avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>Impossible de lire ou de mettre de côté votre fichier de réglages situé à %1&#xa0;: les modifications des réglages ne sont pas conservées tant qu’il n’est pas supprimé.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Impossible de lire les réglages de Parlavent</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Option %1 sur %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>Phrase %1 sur %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>Phrase %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>Proposition pour toute la sélection %1 sur %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Proposition pour toute la sélection %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Les signalements sont suspendus pour le moment.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Vous avez envoyé tous les signalements possibles pour le moment. Merci pour chacun d’eux.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Limite de signalements atteinte pour le moment. Merci&#x202f;!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Connectez-vous pour envoyer un signalement</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Impossible d’envoyer le signalement. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>Quel est le problème avec cette suggestion&#x202f;?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>Quel est le problème avec cette reformulation&#x202f;?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>Quel est le problème avec cette traduction&#x202f;?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>La vérification a-t-elle manqué une faute&#x202f;?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>Qu’est-ce qui n’a pas fonctionné&#x202f;?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>Ce n’était pas une faute</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>La traduction est fausse</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>La reformulation est fausse</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>La correction est fausse</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Le sens a été changé</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Mauvais ton ou mauvaise langue</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Mauvais ton</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>C’est offensant ou nuisible</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Autre chose</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Une faute a été manquée</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>Cela n’a pas fait ce que j’ai demandé</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>C’est faux ou inventé</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>Cela n’aurait pas dû être refusé</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Envoie votre raison à Parlavent avec cette demande, votre texte et la réponse. Parlavent peut les lire pour corriger le problème.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Envoie votre raison et votre demande à Parlavent, mais pas votre texte.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Envoie votre raison, mais ni votre texte ni votre clé.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Envoie votre raison, pas votre texte. Parlavent peut lire cette vérification pour corriger le problème.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Signalement envoyé. Chaque signalement de ce type est examiné.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Signalement envoyé. Les signalements de ce type aident à améliorer Demander.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Signalement envoyé. Chacun est examiné.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Signalement envoyé. Merci&#x202f;!</translation>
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
        <translation>Choisir une raison l’envoie.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Annuler l’acceptation de %1 correction</numerusform>
            <numerusform>Annuler l’acceptation de %1 corrections</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Revenir au texte</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Remettre le curseur où il était, sans fermer cette révision</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Rend le focus au texte que vous avez sélectionné. La révision reste ouverte.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Accepter (%1)</numerusform>
            <numerusform>Tout accepter (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correction acceptée</numerusform>
            <numerusform>%L1 corrections acceptées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Précédent ou suivant</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Fermer les suggestions</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Impossible de terminer cette vérification</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Votre texte</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Il manque quelque chose&#x202f;?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Vérifier de nouveau avec</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Copié — collez par-dessus «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 correction acceptée</numerusform>
            <numerusform>Corrections acceptées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 proposition prête. Proposition 1 sur %1.</numerusform>
            <numerusform>Propositions prêtes&#xa0;: %1. Proposition 1 sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 suggestion prête. Phrase 1 sur %1.</numerusform>
            <numerusform>Suggestions prêtes&#xa0;: %1. Phrase 1 sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 pour l’instant. Vérification du reste…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Affaires et finance</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>Mêmes corrections avec « %1 ». Les profils changent le ton, pas la grammaire.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Aucune correction à afficher</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Vérification du reste…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Suggestions prêtes</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Nouvelle vérification avec « %1 »</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Vérification avec %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Vérification de la sélection…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 suggestion aurait modifié la mise en page, elle n’est donc pas affichée.</numerusform>
            <numerusform>%1 suggestions auraient modifié la mise en page, elles ne sont donc pas affichées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 caractère</numerusform>
            <numerusform>%1 caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>1 suggestion de plus aurait modifié la mise en page, elle n’est donc pas affichée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 suggestion de plus aurait modifié la mise en page, elle n’est donc pas affichée.</numerusform>
            <numerusform>%1 suggestions de plus auraient modifié la mise en page, elles ne sont donc pas affichées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · cela peut prendre jusqu’à une minute</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Cela peut prendre jusqu’à une minute</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>une image</translation>
    </message>
    <message>
        <source>images</source>
        <translation>des images</translation>
    </message>
    <message>
        <source>code</source>
        <translation>du code</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Ce texte contient %1, chaque partie est donc vérifiée séparément.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, vérifié par %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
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
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Profils d’écriture</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Chaque ordinateur garde son propre profil par défaut.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Vos brouillons, sur tous vos appareils et sur le web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Désactivez-en un pour le garder uniquement sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Ton perçu</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Convient à %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>Pas tout à fait adapté à %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Reformule le texte dans un ton adapté à %1.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (détecté)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>De&#xa0;: %1. Choisissez la langue du texte</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Vers&#xa0;: %1. Choisissez la langue de traduction</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>détecté</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>votre langue</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>récente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Autres langues…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Modifier les profils…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Impossible de trouver le sens.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Traduire en %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Trop long à traduire</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Sélectionnez moins de texte.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>«&#xa0;%1&#xa0;» est déjà en %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Trop court pour déterminer sa langue avec certitude.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Connectez-vous pour traduire</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>Dans quelle langue traduire les textes en %1&#x202f;?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Choisissez-la une fois. Ensuite, les autres langues seront traduites en %1.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>Aucun mot à traduire</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Sélectionnez quelques mots.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Trop de traductions cette minute. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Impossible de joindre Parlavent</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Cette traduction n’a pas été envoyée. Reconnectez-vous pour continuer à traduire.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossible de terminer cette traduction</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Abréviation de</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Expression idiomatique</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Locution figée</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Terme</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 pour l’instant. Traduction du reste…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Traduire depuis</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Proposition %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Proposition %1 sur %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Lire la proposition %1 à voix haute</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Depuis les Services</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Votre texte</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Ce texte vient des Services, rien n’est donc réécrit. Utilisez plutôt Copier.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>Copier place la traduction dans le presse-papiers.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 ne permet pas à Parlavent d’écrire ici. Copier le place dans le presse-papiers.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Cette application ne permet pas à Parlavent d’écrire ici. Copier le place dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Choisir une langue…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Traduire en %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Passer à Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Besoin de plus&#x202f;? Contactez-nous</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Impossible de lire la sélection ici</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Copiez-le, puis collez-le dans Write.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Ouvrir Write</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Une page que vous lisez</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Espagnol → Anglais</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Précédent ou suivant</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Vérifier de nouveau avec</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduction avec Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Impossible de terminer cette traduction</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Choisir une raison l’envoie.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Revenir au texte</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Rend le focus au texte que vous avez sélectionné. La carte reste ouverte.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Source %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Aide de Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Envoyer un commentaire…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Quitter Parlavent · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Quitter Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 crédits sur 1&#x202f;000 aujourd’hui</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent partout</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>S’ouvre dans votre navigateur par défaut.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Terminer la configuration</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Terminer la configuration, %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Se connecter…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Mettre à jour Parlavent…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminer la configuration</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Problème de raccourci</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Se connecter…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Soulignements pendant la saisie</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Suspendre pendant 1 heure</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Vérifier la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Prononcer la sélection</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent pour Chrome et Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent sur le web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Toutes les applications Parlavent</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>Masquer «&#xa0;Mis à jour&#xa0;»</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Aide de Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Envoyer un commentaire…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Quitter Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Mis à jour vers %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Nouveautés ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Mis à jour vers %1, Nouveautés</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Ouvre les changements de cette version, dans le journal des modifications de Parlavent, dans votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Mettre à jour Parlavent…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Vérif. auto</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 ne parvient pas à joindre Parlavent…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Jusqu’à %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Vérifier la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Prononcer la sélection</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Nouveau message · Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Mettre à jour Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Cette version ne vérifie, ne reformule et ne traduit plus. Vos brouillons et paramètres sont en sécurité.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Mettre à jour Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Mettre à jour Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 est disponible</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Vous avez la version %1. Parlavent télécharge la nouvelle version, la vérifie et redémarre.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Vous avez la version %1. Téléchargez la nouvelle version depuis la page de téléchargement.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installer et relancer</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Notes de version ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Ouvre les changements de cette version dans votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Options de reformulation</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Nombre de reformulations à afficher, de 1 à 10.</translation>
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
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Saisissez ou collez quelque chose…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas enregistré</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Cet ordinateur n’a plus d’espace. Copiez d’abord le texte, ou laissez la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent n’a pas pu l’écrire sur cet ordinateur. Copiez d’abord le texte, ou laissez la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été restauré. Vérifiez votre connexion, puis réessayez.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>«&#xa0;%1&#xa0;» déplacé dans Récemment supprimés.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Annuler la suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>Impossible d’enregistrer ce brouillon — cet ordinateur n’a plus d’espace.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>Impossible d’enregistrer ce brouillon.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Il reste ouvert ici, et sera enregistré dès qu’il y aura de la place.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Il reste ouvert ici, et sera enregistré à votre prochaine modification.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 caractère sur %2</numerusform>
            <numerusform>%1 caractères sur %2</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Une vérification prend environ %1 caractères.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>Vérifier les %1 premiers caractères</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>ou sélectionnez moins</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>ou sélectionnez la partie à vérifier</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Vérifier la sélection</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Vérifier le brouillon</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>%1 crédit sur %2 restant aujourd’hui.</numerusform>
            <numerusform>%1 crédits sur %2 restants aujourd’hui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Sélection · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Chaque paragraphe modifié est vérifié 1 s après que vous arrêtez de taper. Chaque requête consomme des crédits.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été restauré&#xa0;: il n’a pas pu être enregistré sur cet ordinateur. Réessayez dès que ce sera possible.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>Impossible d’ouvrir le brouillon «&#xa0;%1&#xa0;». Il reste tel quel dans le dossier Drafts.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus anciens</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 brouillon</numerusform>
            <numerusform>%L1 brouillons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Pendant la saisie</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Vérifier de nouveau avec</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Fermer la révision</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Il manque quelque chose&#x202f;?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>«&#xa0;%1&#xa0;» ajouté à votre dictionnaire</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Aucun moyen de vérifier pour l’instant</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 via %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 en cours de vérification</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 n’a pas répondu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>Vérifié en %1 s</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>Accepter ne modifie que ce brouillon. %1 l’annule.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Brouillons</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Rechercher dans les brouillons</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modifié à deux endroits</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Retour aux brouillons</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Récemment supprimés</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Brouillons supprimés au cours des 30 derniers jours. Vous pouvez les restaurer.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>Dans votre compte</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Vérification automatique</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Nouveau brouillon (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Supprimer le brouillon</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>Activer la vérification automatique&#x202f;?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Utiliser pour tous mes brouillons</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>1 jour restant</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>%1 jour restant</numerusform>
            <numerusform>%1 jours restants</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>«&#xa0;%1&#xa0;» modifié dans %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Enregistré depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 brouillon</numerusform>
            <numerusform>%L1 brouillons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Nouveau brouillon</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Lire votre texte à voix haute</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Juridique</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Précis, formel et attentif à la responsabilité. Signale les formulations prudentes qui pourraient sembler évasives.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Médecine et santé</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Précis et attentif à la conformité. Signale les formulations qui pourraient être mal comprises en contexte clinique.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Technologie et ingénierie</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Direct et concis. Les termes techniques sont laissés tels quels.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Affaires et finance</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Professionnel et orienté résultats, avec un niveau de formalité modéré.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Marketing et création</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Persuasif et engageant, avec une voix de marque souple et une formalité détendue.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Universitaire et recherche</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Formel et attentif aux nuances. Préserve les distinctions comme «&#xa0;suggère&#xa0;» et «&#xa0;prouve&#xa0;».</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Support et service client</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Chaleureux et empathique. Préfère un langage simple au jargon.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Décontracté et personnel</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Détendu. Les contractions et expressions courantes sont laissées telles quelles.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Administration et secteur public</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Formel et prudent sur les politiques publiques. Signale les formulations partisanes, et tout ce qui pourrait passer pour une position officielle.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Éducation et formation</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Clair, encourageant et adapté à l’âge. Préfère des formulations simples et bienveillantes.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>RH et gestion des personnes</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Empathique mais précis sur les règles. Signale les formulations risquées ou maladroites sur la performance, les congés et les conflits.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Journalisme et rédaction</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>Style AP&#xa0;: voix active, concision. Signale les tournures passives et les informations essentielles enfouies.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Ventes et prospection</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Affirmé et persuasif. Signale les précautions qui affaiblissent un appel à l’action.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Structuré et synthétique, l’essentiel d’abord. Signale les raisonnements décousus.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>Associatif et demandes de subventions</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Porté par la mission et axé sur les résultats pour les financeurs. Signale les affirmations d’impact vagues.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Immobilier</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Persuasif mais factuel et attentif aux obligations d’information. Signale les affirmations qui passent pour des garanties.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Hôtellerie et voyage</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Chaleureux, sensoriel et tourné vers le service. Signale les formulations plates ou purement transactionnelles.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>dictionary</name>
    <message>
        <source>Type to find a word. Add saves what you typed.</source>
        <translation>Tapez pour rechercher un mot. Ajouter enregistre ce que vous avez tapé.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Un seul mot, sans espace.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Un seul mot, jusqu’à %1 caractère.</numerusform>
            <numerusform>Un seul mot, jusqu’à %1 caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans votre dictionnaire.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Votre dictionnaire contient %1 mot. Supprimez-le pour en ajouter un autre.</numerusform>
            <numerusform>Votre dictionnaire contient %1 mots. Supprimez-en un pour en ajouter un autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Pas encore dans votre compte · hors ligne</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Pas encore dans votre compte · nouvel essai bientôt</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>«&#xa0;%1&#xa0;» supprimé</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>Votre dictionnaire est plein. Supprimez un mot pour rétablir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 mot</numerusform>
            <numerusform>%L1 mots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Comme votre bureau (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>Votre bureau n’a pas voulu modifier l’entrée de démarrage automatique. Vous pouvez la définir manuellement dans les paramètres de démarrage de votre bureau.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Démarrer Parlavent automatiquement à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Relancez Parlavent pour passer en %1.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent passera en %1 à sa prochaine ouverture.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profil doit avoir un nom.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Un autre profil s’appelle déjà «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — par défaut</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>Les vérifications commencent avec ce profil. Vous pouvez en changer dans la révision.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>Les vérifications commencent avec %1, le profil par défaut. Vous pouvez en changer dans la révision.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>«&#xa0;%1&#xa0;» devient le profil par défaut. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Seuls les %1 premiers caractères sont utilisés.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Jusqu’à %1 profil.</numerusform>
            <numerusform>Jusqu’à %1 profils.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Faire une copie de ce profil</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Créer un profil avec les réglages par défaut</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Une vérification nécessite au moins un profil.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Supprimer ce profil</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Vérifie le texte que vous sélectionnez, dans toutes les applications.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Un appui vérifie</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Traduit le texte que vous sélectionnez. N’utilise pas vos vérifications.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Un appui traduit</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Montre comment chaque mot se prononce, et le lit à voix haute.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Un appui lit avec</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Prononcer la sélection</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Vérifier la sélection</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>sa valeur par défaut</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>Votre bureau utilise déjà %1, le raccourci n’atteint donc jamais Parlavent. Modifiez-le dans les paramètres clavier de votre bureau, ou enregistrez-en un autre.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 n’existe pas sur la disposition de clavier actuelle, Parlavent ne peut donc pas l’utiliser. Revenez à l’ancienne disposition, enregistrez-en un autre, ou utilisez %2 dans le menu de la zone de notification.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>Votre bureau n’a pas attribué %1 à Parlavent — une autre application l’a peut-être réservé. Enregistrez-en un autre, ou utilisez %2 dans le menu de la zone de notification.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>Votre bureau utilise déjà %1, le raccourci n’atteindrait donc jamais Parlavent. Modifiez-le dans les paramètres clavier de votre bureau, ou appuyez sur un autre.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 est déjà attribué à %2. Appuyez sur un autre.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Enregistrement du raccourci %1. Appuyez sur le nouveau, ou sur Échap pour annuler.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Raccourci %1, %2. Appuyez pour en enregistrer un nouveau.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>Vers %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>toute autre langue → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Une phrase à la fois</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Rétablit les raccourcis Vérifier, Traduire et Prononcer à %1, T et P.</translation>
    </message>
</context>
</TS>
