<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Novedades ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Abre los cambios de esta versión, en el registro de cambios de Parlavent, en tu navegador predeterminado.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Tú sabes lo que quieres decir. Parlavent te ayuda a escribirlo bien, en tu idioma.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Compartir resultados anónimos de las aplicaciones</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Si la revisión automática funciona en cada aplicación y versión. Nunca tu texto.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Comprueba si hay una versión más reciente de Parlavent.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Ayuda ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Abre la documentación de Parlavent en tu navegador predeterminado.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Enviar comentarios ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Abre la página de comentarios de Parlavent en tu navegador predeterminado.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Copiar información de soporte</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Copia la versión de Parlavent, la de Linux y con qué revisas, para pegarlas cuando escribas al soporte. No se envía nada.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Enumera los proyectos de código abierto en los que se basa Parlavent.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Requiere Debian 12, Ubuntu 24.04 o un Linux posterior con X11.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>Abriendo la Configuración…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Activa la accesibilidad</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent lee tu texto a través del soporte de accesibilidad del escritorio. Puede activarlo por ti.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>Activarlo por mí</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>¿No está en la Configuración?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>¿Ya está activado?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>Actívalo tú mismo</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Algunos escritorios no tienen este interruptor en la Configuración. Ejecuta esto en una terminal:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Atrás</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>¿Activado y sigue esperando?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>El escritorio inicia su soporte de accesibilidad cuando inicias sesión.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Guarda tu trabajo, cierra la sesión y vuelve a iniciarla.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Abre **Parlavent** de nuevo.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>El acceso está activado</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Volviendo a Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Puede que las aplicaciones que abriste antes necesiten reiniciarse.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Guía de Parlavent</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Acceso de accesibilidad concedido. Parlavent ya puede leer el texto que selecciones en otras aplicaciones.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Configuración › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>No se pudo abrir la Configuración. Ve a %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent puede revisar texto en otras aplicaciones.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent no puede revisar texto en otras aplicaciones hasta que concedas el acceso.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Abrir la Configuración ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Conceder acceso…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Abre %1 en la Configuración, donde puedes desactivar el acceso.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Abre la ventana de configuración inicial, que pide al escritorio el acceso de accesibilidad.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Acceso de accesibilidad</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>No concedido</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Código de inicio de sesión</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Pega el código</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>No se pudo conectar con Parlavent. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Abre tu navegador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copia el enlace de inicio de sesión, para otro navegador que no sea el predeterminado.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Iniciar sesión con un código</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Si tu navegador no puede volver a Parlavent, la página muestra un código para pegarlo aquí.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Cerrar sesión…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Créditos de hoy</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Gestionar suscripción…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Mejorar a Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Abre tu plan en el navegador.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Abre la página para mejorar tu plan en el navegador.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>Cuenta, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>Cambia a la configuración de la cuenta.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Sesión iniciada en Parlavent.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Avisos de terceros</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>Faltan los avisos de terceros en esta copia de Parlavent.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>Activar en %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent está actualizado.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>No se pudo buscar actualizaciones. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Esta copia de Parlavent no tiene fuente de actualizaciones. Las actualizaciones llegan desde donde la instalaste.</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (compilación %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Sigue la configuración de tu escritorio, o fija Parlavent en claro u oscuro.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clara</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Apariencia: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Revisión automática</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Gramática, ortografía y tono, revisados mientras escribes. Si está desactivada, Revisar ahora sigue revisando.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Predecir mientras escribes</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Activar en todas partes</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Píldora en el texto seleccionado</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Traducir y Leer en voz alta junto a lo que seleccionas con el ratón. No se envía nada hasta que pulses uno.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Incluir el contexto</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Envía la frase completa para más precisión.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>La revisión automática y la píldora en las páginas web vienen con la extensión.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Obtener la extensión ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Abre la Chrome Web Store en tu navegador.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Desactivada en</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Nunca en campos de contraseña ni gestores de contraseñas, editores de código, terminales o aplicaciones bancarias.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>Cambiar en la Configuración</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Abre Configuración › Aplicaciones.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Contexto activado**: envía la frase completa para más precisión.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Contexto desactivado**: solo se envían las palabras que seleccionas.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Envía la frase completa para más precisión.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Contexto: activado</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Contexto: desactivado</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Demasiadas preguntas con las que Parlavent no pudo ayudar. Inténtalo de nuevo en %n minuto.</numerusform>
            <numerusform>Demasiadas preguntas con las que Parlavent no pudo ayudar. Inténtalo de nuevo en %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Se han agotado los créditos de hoy</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Preguntar está en pausa por un rato</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Demasiado largo para preguntar</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Mantén tu texto por debajo de %1 caracteres y tu pregunta por debajo de %2.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Demasiadas preguntas en este minuto</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Espera un momento y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent está ocupado con tus otras solicitudes. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>No se pudo conectar con Parlavent</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>No se ha descontado nada. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>No se pudo responder a esta pregunta</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>No se ha descontado nada.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent no puede ayudar con eso.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Preguntar responde sobre este chat: lo que se dijo, decidió o preguntó, o cualquier cosa sobre él.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Preguntar responde sobre lo que seleccionaste: qué dice, qué significa, un ejemplo o cualquier cosa sobre ello.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Preguntar trabaja con tu texto: pídele que lo escriba, lo cambie o lo explique.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>Tu texto cambió desde que preguntaste. Copia la respuesta o vuelve a preguntar.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Esta aplicación no acepta lo que escribe Parlavent. Cópialo y pégalo.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Respuesta. %1</translation>
    </message>
</context>
<context>
    <name>AskAnswerArea</name>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Intro</translation>
    </message>
    <message>
        <source>Ask. Waiting for the answer.</source>
        <translation>Pregunta. Esperando la respuesta.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Insertar debajo · Reemplazar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>No se pudo terminar esta respuesta.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>Tu pregunta cambió. Pulsa Intro para responderla.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Reemplazar tu texto</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Insertar debajo</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Insertar la respuesta debajo de tu texto</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>Leer la respuesta en voz alta</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Mejorar a Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>¿Necesitas más? Contáctanos</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Escribir una respuesta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Explicar con sencillez</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Dar un ejemplo</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Resumir este chat</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Responder al mensaje seleccionado</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Seguir escribiendo donde termina tu texto</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>Los puntos principales y lo que te pide</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>Los puntos principales, para que los leas</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>La idea en palabras sencillas</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Un ejemplo real que lo aclare</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Explicar con sencillez</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Dar un ejemplo</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Escribir una respuesta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Pregunta sobre este chat…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Pregunta otra cosa…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Pregunta sobre lo que seleccionaste…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Pide a la IA que haga lo que quieras con tu texto…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Preguntar sobre este chat</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Preguntar sobre la selección</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Preguntar sobre tu texto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Termina de iniciar sesión en el navegador</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Esta página continuará cuando hayas iniciado sesión.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copia el enlace de inicio de sesión, para otro navegador que no sea el predeterminado.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Iniciar sesión con un código</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Si tu navegador no puede volver a Parlavent, la página muestra un código para pegarlo aquí.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Pega el código de tu navegador</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Inicia sesión en la página que se abrió, copia su código y pégalo aquí.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Código de inicio de sesión</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Pega el código</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>No ha cambiado nada en este equipo. Vuelve a empezar cuando quieras.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>El navegador no se abrió. Copia el enlace y ábrelo en tu navegador.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>¿Revisar mientras escribes?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>La revisión automática está activada</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Recibe correcciones como estas mientras escribes.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Recibe correcciones mientras escribes.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Cada revisión gasta créditos.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Desactívala cuando quieras desde la barra de menús.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>%1: este párrafo aún no se ha revisado.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>No se pudo determinar el idioma de este párrafo.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1 aún no se revisa mientras escribes. Selecciónalo y pulsa el atajo de revisión.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Este idioma aún no se revisa mientras escribes. Selecciónalo y pulsa el atajo de revisión.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Este idioma aún no se revisa mientras escribes. Usa Revisar ahora o el atajo.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Desactivar en %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Resumir este chat</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Revisar ahora</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Pausar durante 1 hora</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Durante 1 hora</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Desactivar las predicciones</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>En este campo de texto</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Restablecer la posición</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Informar de un problema…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Continuar para iniciar sesión</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 es ahora el predeterminado</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>No se pudo guardar tu consentimiento, así que no se envió nada.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>Qué leer</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Resumir como</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>Establecer «%1» como predeterminado</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Resumir en</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Desde lo no leído</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Desde tu último mensaje</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>Últimos %1</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Por tema</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>Lo esencial</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Tareas pendientes</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Quién dijo qué</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>En pantalla</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>No hay línea de no leídos</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>No hay nada después</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Aún no hay ninguno</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>No está en pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 de %2 mensaje</numerusform>
            <numerusform>%1 de %2 mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 mensaje</numerusform>
            <numerusform>%1 mensajes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 mensaje es más de lo que lee un resumen. Se resumió el %2 más reciente, desde %3: «%4»</numerusform>
            <numerusform>%1 mensajes son más de los que lee un resumen. Se resumieron los %2 más recientes, desde %3: «%4»</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Resumir envía los mensajes en pantalla de %1, con los nombres de sus remitentes, a %2, con tu clave.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Resumir envía los mensajes en pantalla de %1, con los nombres de sus remitentes, a la IA de Parlavent para escribir el resumen.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>Resumir este chat</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Leer: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Desplázate hacia arriba en el chat para leer más</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>Resumir en otro idioma</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Resumir como: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Antes de tu primer resumen de chat</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>Acepto compartir mensajes de chat para los resúmenes.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>No se pudo guardar tu consentimiento, así que no se envió nada.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Aquí no hay mensajes que leer</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Selecciona los mensajes y usa Preguntar › Resumir.</translation>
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
        <translation>No se pudo saber quién escribió cada mensaje</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Todavía hay muy poco que resumir. Selecciona los mensajes y pregunta sobre ellos.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Actualizar Parlavent</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Demasiadas solicitudes a %1. Espera un momento y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 está ocupado. Inténtalo de nuevo pronto.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 no está conectado.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 no aceptó tu clave.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>Se ha agotado tu crédito de %1</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 no ofrece este modelo.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>No se pudo conectar con %1. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Este texto no se ha revisado</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>No se pudo leer la configuración de tu servicio de IA</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configúralo en Configuración › Modelos.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Vuelve a añadirlo en Configuración › Modelos.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Añade crédito y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Elige otro en Configuración › Modelos.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 se negó a revisarlo.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>La revisión automática detecta errores al momento, en cualquier aplicación</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Reescribe o traduce lo que selecciones</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funciona en los idiomas en los que escribes</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>Revisar admite hasta unos %1 caracteres. Ábrelo en Write para revisarlo todo.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Selecciona hasta unos %1 caracteres.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>La revisión automática está en pausa hasta mañana, cuando vuelvan tus créditos.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>La revisión automática está en pausa hasta las %1, cuando vuelvan tus créditos.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Has usado los %1 créditos de hoy.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Has usado los créditos de hoy.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Vuelven a las %1.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Vuelven mañana.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión y Parlavent empezará aquí, en esta tarjeta.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Inicia sesión y Parlavent empezará aquí.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>tu clave</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>tu cuenta</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>sin clave</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 no aceptó tu clave.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 no está conectado.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 no ofrece este modelo.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>No se pudo terminar esta revisión</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Inicia sesión para revisar con Parlavent</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>Es gratis, con 1000 créditos al día.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Inicia sesión para usar tu propia clave</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Tu clave se queda en este equipo. Podrás volver a usarla cuando inicies sesión, gratis.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión para usar tu propia clave.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>Tu sesión en este equipo ha caducado</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Esta revisión no se envió. Vuelve a iniciar sesión para seguir revisando con Parlavent.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Se han agotado los créditos de hoy</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent está ocupado con tus otras solicitudes. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Demasiado largo para revisarlo</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Demasiado largo para revisarlo de una vez</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Este texto no se ha revisado</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>No se pudo leer la configuración de tu servicio de IA</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>No se envió nada. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Actualizar Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Esta versión ya no revisa, reescribe ni traduce. Tus borradores y tu configuración están a salvo.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Actualizar Parlavent…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Vuelve a añadirlo en Configuración › Modelos.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configúralo en Configuración › Modelos.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Elige otro en Configuración › Modelos.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Añade crédito y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>En pausa mientras la entrada segura está activada.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Tu compañero de escritura con IA</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1000 créditos al día.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>Los créditos dependen de cuánto lee y escribe la IA de Parlavent por ti: revisar una frase cuesta unos pocos; una traducción larga, muchos.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Gratis con una cuenta.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Comprueba los datos del servicio de IA y su dirección: HTTPS, o HTTP en este equipo.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln crédito al día</numerusform>
            <numerusform>%Ln créditos al día</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 de %Ln crédito hoy</numerusform>
            <numerusform>%1 de %Ln créditos hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Se restablece cada día</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Se restablece a las %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Tu sesión ha caducado</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Vuelve a iniciar sesión para seguir revisando con Parlavent.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, sesión cerrada. %1. %2</translation>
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
        <translation>Abre %1 en tu navegador.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>Tu cuenta</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Sin clave</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent copia la selección cada vez que pulsas y después restaura tu portapapeles.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Cualquier servicio compatible con OpenAI o Anthropic, por HTTPS, o por HTTP en este equipo, como Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>Raíz de la API</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Una dirección nueva borra la clave guardada. Vuelve a introducirla después de guardar.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>Cabecera de la clave</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Modelos: un id | Nombre por línea</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Variable de entorno (opcional)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Cabeceras adicionales</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Nombre: valor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>Quitar servicio de IA…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>¿Quitar %1?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>Sus datos y su clave guardada se eliminarán de este equipo.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Mi pasarela</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>Mira cómo funciona %1</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 de 1: reemplazar %2 por %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Gramática</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Leer la corrección %1 en voz alta</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Despacio</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Cerrar sugerencias</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Buscando el significado…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Cerrar sugerencias</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Tu texto</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (detectado)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>Tu texto · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>Añadir «%1» a tu diccionario</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>«%1» añadida a tu diccionario</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Deshacer la adición de %1</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Tu diccionario tiene %1 palabra. Quítala en la Configuración.</numerusform>
            <numerusform>Tu diccionario tiene %1 palabras. Quita una en la Configuración.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Deshacer la eliminación de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>Tu diccionario</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>La revisión automática omite estas palabras, en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Añade o busca una palabra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Aún no hay palabras.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>A:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent nunca lee los campos de contraseña.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent nunca lee %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>tu PC con Windows</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>tu Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>otro equipo Linux</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>tu navegador</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>tu cuenta</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>No se pudo leer la selección en %1: escríbela o pégala aquí.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>No se pudo leer una selección: escríbela o pégala aquí.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Pégalo aquí y pulsa %1 para traducirlo.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Actualizado con cambios de %1 a las %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>No había nada seleccionado: escríbelo o pégalo aquí.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent no lee sus propias ventanas: escríbelo o pégalo aquí.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Un borrador admite hasta 100&#xa0;000 caracteres. El resto no se pegó.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Un borrador admite hasta 100&#xa0;000 caracteres. Borra algo de texto para seguir escribiendo.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Mejorar a Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Abre la página de precios en tu navegador.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Las demás aplicaciones están fuera de alcance</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Aún puedes revisar texto aquí.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Conceder acceso…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Abre la ventana de configuración inicial, que pide al escritorio el acceso de accesibilidad.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>Las diferencias están resaltadas. No se pierde nada hasta que elijas.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este equipo</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Aún no está en tu cuenta</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>Conservar ambos guarda el tuyo como un borrador nuevo.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Usar la copia guardada</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Conservar el mío</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Escribe o pega texto y elige Revisar borrador. Pulsa Ctrl-Intro para revisar sin salir del texto.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Hace la misma revisión que Parlavent usa con el texto seleccionado.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Revisar borrador, no disponible</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Revisar borrador</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>aún no hay nada que revisar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>Copiar borrador</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Copia el borrador completo.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Borrador nuevo</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (tu copia)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Esta imagen supera los 10 MB.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Ahora no se pueden añadir imágenes. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>Tus imágenes ocupan todos los %1 del plan Free. Elimina algunas o mejora a Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>Tus imágenes ocupan todo tu espacio. Elimina algunas para añadir más.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n imagen aún no está en tu cuenta.</numerusform>
            <numerusform>%n imágenes aún no están en tu cuenta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Guardado solo en este equipo: escrito mientras había otra cuenta con la sesión iniciada</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Cambiado en dos sitios</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Demasiado largo para sincronizar (%1 de %2 carácter)</numerusform>
            <numerusform>Demasiado largo para sincronizar (%1 de %2 caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Aún no está en tu cuenta · se reintentará pronto</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Aún no está en tu cuenta · sin conexión</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Imagen no disponible</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>No se subió.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Imagen no cargada</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n imagen no se pudo pegar. Cópiala por separado y pégala aquí.</numerusform>
            <numerusform>%n imágenes no se pudieron pegar. Cópialas por separado y pégalas aquí.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Esta imagen supera los 10 MB.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Un borrador admite hasta 50 imágenes.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Ahora no se pueden añadir imágenes. Inténtalo más tarde.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar selección</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Revisar selección</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Selecciona texto en cualquier aplicación.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Elige %1 en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Pulsa %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Demostración: escribes y haces una pausa, y las siguientes palabras aparecen en azul tras el cursor. Tab acepta una palabra, Mayús-Tab el resto, y si sigues escribiendo se descartan.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Escribe y haz una pausa después de un espacio.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>Las siguientes palabras aparecen tras el cursor, en azul.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab acepta una palabra.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Mayús-Tab acepta el resto. Sigue escribiendo para descartarlas.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Demostración: escribes y haces una pausa, y un error queda subrayado. Al hacer clic en el subrayado se muestra la corrección, y Aceptar la aplica.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Escribe como siempre.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Haz una pausa y Parlavent revisa el párrafo.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Haz clic en un subrayado para ver la corrección y luego en Aceptar.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Demostración: al seleccionar texto con el ratón aparece la píldora a su lado. Traducir muestra la traducción y el altavoz lee el texto en voz alta.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Pulsa Traducir, o %1 para oírlo en voz alta.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Selecciona texto con el ratón.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>La píldora aparece a su lado.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Demostración: una palabra de un mensaje recibe primero su significado habitual y luego el que tiene en esa frase.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Selecciona una palabra que estés leyendo.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Sola, recibe su sentido más común.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Con el contexto activado, también se envía su frase.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Ahora recibe el sentido que tiene aquí.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Acepta u omite cada cambio.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Demostración: selecciona texto y elige %1 en la bandeja del sistema; después acepta u omite cada cambio.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Demostración: selecciona texto y pulsa %1; después acepta u omite cada cambio.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Elige una traducción y reemplazará tu selección.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Demostración: selecciona texto y elige %1 en la bandeja del sistema; después elige una traducción para reemplazarlo.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Demostración: selecciona texto y pulsa %1; después elige una traducción para reemplazarlo.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Demostración: selecciona palabras y elige %1 en la bandeja del sistema para ver cómo suena cada una. Reproducir las lee en voz alta.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Demostración: selecciona palabras y pulsa %1 para ver cómo suena cada una. Reproducir las lee en voz alta.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Selecciona las palabras.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Mira cómo suena cada palabra y pulsa Reproducir para oírla.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 palabra</numerusform>
            <numerusform>%L1 palabras</numerusform>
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
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Título %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Solo los menús y ventanas de Parlavent. Revisa todos los idiomas en los que escribes de todos modos.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Iniciar al arrancar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent te avisa cuando hay una actualización lista. Tú eliges cuándo instalarla.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Cambiar en Perfil ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Mientras grabas uno nuevo</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc cancela. Se rechazan las teclas que ya usa tu escritorio.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>Las mismas acciones, sin las teclas</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menú de la bandeja</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Revisar, Traducir y Pronunciar selección.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>Se abre cuando no hay nada seleccionado.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Predeterminados: Ctrl+Mayús+Super+D, T y P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar predeterminados</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Tu texto</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Leer el texto seleccionado en voz alta</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>Parlavent en %1: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>Parlavent en %1</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, revisando</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent no puede subrayar texto en %1</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 sugerencia</numerusform>
            <numerusform>Parlavent, %L1 sugerencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Anterior o siguiente</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent aún no ha probado esta aplicación</translation>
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
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Gramática</translation>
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
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Gramática</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>Subrayado anterior o siguiente</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Deja esto sin cambios y pasa al siguiente.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Aceptar (%1)</numerusform>
            <numerusform>Aceptar todas (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Deshacer la aceptación de %1 corrección</numerusform>
            <numerusform>Deshacer la aceptación de %1 correcciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: «%2» por «%3»</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 de %3: reemplazar %4 por %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Este texto cambió: la corrección ya no encaja.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Leer la corrección %1 en voz alta</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 cosa en este mensaje</numerusform>
            <numerusform>%L1 cosas en este mensaje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 corrección aceptada</numerusform>
            <numerusform>%L1 correcciones aceptadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (antes: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>Aceptar todas</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Subrayados de Parlavent</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Insignia de Parlavent</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Píldora de reescritura de Parlavent</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>Preguntar a la IA sobre la selección</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>Reescribir la selección</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>Traducir la selección</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Dejar de leer</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>Leer la selección en voz alta</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Reemplazar selección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Desde: %1. Elige el idioma del texto</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>A %1. Elige el idioma al que traducir</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>detectado</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>reciente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Otros idiomas</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>No se pudo terminar esta revisión</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>No se pudo terminar esta traducción</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 por ahora. Revisando el resto…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 por ahora. Traduciendo el resto…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>Traduciendo el resto…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Revisando el resto…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduciendo con Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Reescribiendo con %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Reescribiendo…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Leer la opción %1 en voz alta</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Reemplazar selección</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informar</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 opción</numerusform>
            <numerusform>%L1 opciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>Traduciendo el resto… Esto puede tardar hasta un minuto.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>Revisando el resto… Esto puede tardar hasta un minuto.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Traduciendo con Parlavent. Esto puede tardar hasta un minuto.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Reescribiendo con %1… Esto puede tardar hasta un minuto.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Reescribiendo… Esto puede tardar hasta un minuto.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Anterior o siguiente</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traducir de nuevo con</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Reescribir de nuevo con</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Leer el texto seleccionado en voz alta</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>No se pudo terminar esta traducción</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>No se pudo terminar esta revisión</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>No llegó ninguna otra forma de escribirlo.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Mejorar a Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>¿Necesitas más? Contáctanos</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Abre la página para mejorar tu plan en el navegador.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Escribe un correo al soporte de Parlavent en tu aplicación de correo.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Actualizar Parlavent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Intro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
        <translation>Mayús</translation>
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
        <translation>Buscar idiomas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Ningún idioma coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Parlavent se iniciará automáticamente cuando inicies sesión en este equipo.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Sugerencias listas</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Revisando con %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Revisando el texto…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>No hay correcciones que mostrar</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>No se encontraron problemas</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>Se omitió %1 sugerencia que cambiaba el formato.</numerusform>
            <numerusform>Se omitieron %1 sugerencias que cambiaban el formato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>Se omitió 1 más que cambiaba el formato.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>Se omitió %1 más que cambiaba el formato.</numerusform>
            <numerusform>Se omitieron %1 más que cambiaban el formato.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Write abierto. Escribe o pega texto y elige Revisar borrador.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Elegir modelo</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Modelo para %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>Las revisiones envían entonces el texto seleccionado a %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>Desactivar %1</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Deja de revisar con %1. Su clave sigue guardada.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Deja de revisar con %1.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>Configurar %1</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>Añade una clave para %1. También funciona sin ella.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Muestra cómo conectar %1.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Desconectar %1</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>Elimina la clave guardada de %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Inicia sesión para usar Parlavent Engine</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>Usar $%1</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Se lee en cada solicitud, nunca se copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Inicia sesión para usar tu propia clave.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>No se pudo conectar. Comprueba la clave y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Clave de API de %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Pega tu clave</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Obtener una clave de %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Abre la página de claves de API de %1 en tu navegador.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>Más información ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>Más información sobre usar tu propia clave</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Abre la documentación de Parlavent en tu navegador.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>Usar $%1 en su lugar</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Lee %1 en cada solicitud sin copiar su valor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Buscar modelos</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Buscar modelos y servicios de IA</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>Editar servicio de IA</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>Añadir un servicio de IA</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nada coincide con «%1»</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Con tu cuenta de Parlavent</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>inicia sesión para usarlo</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 está activo. Las revisiones envían ahora el texto seleccionado a %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 está desactivado. Las revisiones ya no envían el texto seleccionado a %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 conectado.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Guardada. No se pudo comprobar la clave con %1.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 desconectado.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 quitado.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>No se pudo cambiar %1. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatible con Anthropic</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatible con OpenAI</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 solo lo lee %2. Usa otro nombre.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 suele pertenecer a otro servicio.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Usa un nombre que termine en _KEY o _TOKEN.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>Tu texto y tu clave irán a %1, en este equipo.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>Tu texto y tu clave irán a %1, en tu red local.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>Tu texto y tu clave irán a %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP es solo para un servicio en este equipo. Usa https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Ya existe un servicio de IA con este ID. Elige otro ID.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>Añadir servicio de IA…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>Servicios de IA</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Revisando con</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Revisando con %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>Tu cuenta de Parlavent</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Borradores nuevos</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Con qué empieza un borrador. Cada borrador puede activarlos o desactivarlos.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Revisión automática</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Gramática, ortografía y tono, revisados mientras escribes. Cada revisión gasta créditos.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Predecir mientras escribes</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>Las siguientes palabras tras el cursor, en Write en la web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Tuya</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, en tu cuenta</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent para Chrome y Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Revisión automática en cada página web</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Añadir ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent en la web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Escribe desde cualquier ordenador</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Abrir ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Todas las apps de Parlavent</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, navegadores y la web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>Ver todas ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Consigue Parlavent en</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Se abre en tu navegador predeterminado.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Zona de arrastre de Parlavent</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Respuesta · Correo</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Aceptar una palabra</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>Aceptar el resto</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Predicción de Parlavent</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>Las predicciones están desactivadas en este campo</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Sugerencia: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>Las predicciones están en pausa aquí hasta las %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Gracias. Parlavent lee cada informe como este.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Los informes están en pausa en este momento.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Se ha alcanzado el límite de informes por ahora. ¡Gracias!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Inicia sesión para enviar un informe</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>No se pudo enviar el informe. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Informar de un problema en %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Envía %1, %2 y cómo funciona allí la revisión automática. Nunca tu texto.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Envía %1 %2, %3 y cómo funciona allí la revisión automática. Nunca tu texto.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Gracias. Parlavent lee cada informe como este.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Añade una nota (opcional)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Abre un perfil para editarlo. El perfil predeterminado es con el que empiezan las revisiones.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Nuevo…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>Las revisiones empiezan con este perfil</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Establecer como predeterminado</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Empezar cada revisión con este perfil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Contexto de escritura</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Define el tono de las sugerencias.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Solo cambia el tono, nunca la gramática ni la ortografía.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Opciones de reescritura</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Cuántas versiones te ofrece Reescribir.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instrucciones personalizadas</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Solo orientan el tono.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Orientan el tono de las sugerencias. La revisión gramatical no cambia.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Opcional: tu tono y tu voz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Mi perfil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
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
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>Revisa el mismo texto de nuevo con otro perfil.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>compacto</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>El AFI está disponible para palabras en inglés. Reproducir lo lee en %1.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>No hay AFI registrado para %1. Reproducir lo lee igualmente.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>No hay AFI registrado para %1. Reproducir las lee igualmente.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 palabra</numerusform>
            <numerusform>%L1 palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>El AFI está disponible para palabras en inglés.</translation>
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
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Despacio</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Leer en voz alta en este equipo</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Volver al texto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Aquí no se puede leer la selección</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Aquí no hay nada que revisar: solo números, imágenes o código.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>Tu **compañero de escritura con IA**
Trabaja mejor. **Haz más.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Configurar Parlavent</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Tecnologías de asistencia</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>En %1, activa %2.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>No se pudo abrir la Configuración. Ve a %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Vuelve a abrir %1 en la Configuración, con la guía.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Revisión automática</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Predecir</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Los errores se subrayan mientras escribes, en cualquier aplicación. **Haz clic en el subrayado y luego en Aceptar.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Selecciona texto en cualquier aplicación y pulsa tu atajo** para revisarlo todo de una vez. Púlsalo ahora o haz clic en las teclas.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Selecciona tus propias palabras y haz clic en Reescribir** para decirlo de otra manera.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Selecciona un texto que estés leyendo y haz clic en Traducir.** En cualquier idioma.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>Las siguientes palabras aparecen tras una pausa. **Pulsa Tab para una palabra y Mayús-Tab para todas.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Haz clic en la insignia del cuadro de mensaje de un chat** para ponerte al día de lo que te perdiste.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Aún no abierto</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Activa Parlavent en las aplicaciones de inicio de tu escritorio.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>No se pudo cambiar la entrada de inicio. Puedes configurarla en las aplicaciones de inicio de tu escritorio.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Iniciar Parlavent automáticamente al iniciar sesión en este equipo.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Casi listo</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Selecciona texto en cualquier sitio y pulsa tu atajo, y Parlavent lo revisará por ti.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>Las revisiones necesitan iniciar sesión en tu cuenta de Parlavent. Inicia sesión y luego selecciona texto en cualquier sitio y pulsa tu atajo.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>El inicio de sesión ha caducado</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>No se pudo iniciar sesión</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>No se pudo conectar con Parlavent. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Ese código no ha funcionado. Pégalo de nuevo o empieza de nuevo.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Abre %1 en tu navegador.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 no comparte lo que seleccionas. Cópialo y pégalo en Write.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 créditos al día, compartidos entre todos tus dispositivos</numerusform>
            <numerusform>%1 créditos al día, compartidos entre todos tus dispositivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Leer en</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Leer en: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>Arrastra para mover</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduciendo con Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traducir de nuevo con</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Arrastra para cambiar el tamaño. Doble clic para el tamaño habitual.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduciendo con Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Copiar · Leer en voz alta</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Plegado</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>Leer el significado en voz alta</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>No se pudo encontrar el significado.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Buscando el significado…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Una explicación de una línea</translation>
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
        <translation>Desplegado</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Plegado</translation>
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
        <translation>Leer el texto seleccionado en voz alta</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>Leer %1 en voz alta</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>«%1» restaurado</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>«%1» ya se había eliminado definitivamente.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>«%1» no se restauró. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>«%1» no se eliminó. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>«%1» eliminado</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Eliminados recientemente</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>Los borradores eliminados en Write o en las aplicaciones se quedan aquí 30 días y después se eliminan definitivamente.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Los borradores eliminados en este equipo se quedan aquí 30 días y después se eliminan definitivamente.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>No se cargaron los Eliminados recientemente de tu cuenta. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>Título de un borrador</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>Sus palabras después del título</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Aquí no hay nada.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>Restaurar «%1»</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Eliminar ahora…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>Eliminar ahora «%1»…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>¿Eliminar «%1» ahora?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>No se podrá restaurar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Eliminar ahora</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Pulsa las teclas nuevas…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Inicia sesión para enviar un informe</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Los informes necesitan una cuenta gratuita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Elige un motivo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>¿Qué falla? Opcional</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>¿Qué falla? Opcional, hasta 500 caracteres</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>No se pudo enviar el informe. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>Reemplazar selección</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Volver a revisar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Deja esta frase sin cambios y pasa a la siguiente.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Reescribe el cuadro de arriba, nada más.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (antes: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>Reemplazar selección</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Fuente %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>Esta línea cambió: la corrección ya no encaja.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>No se pudo copiar al portapapeles.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>No se pudo escribir en %1.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>No se pudo escribir en la aplicación.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Iniciar sesión: es gratis</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Tu compañero de escritura con IA</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Mejorar a Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>Abrir en Write</translation>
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
        <translation>Reescribiendo</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>El texto cambió</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>No copiado</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>No escrito</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Esto puede tardar hasta un minuto</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 no deja que Parlavent escriba aquí. Copiar lo pone en el portapapeles.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Esta aplicación no deja que Parlavent escriba aquí. Copiar lo pone en el portapapeles.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Editar perfiles…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Amistoso</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Hazlo más formal</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Agradecido</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Hazlo más suave</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Hazlo más informal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Informal</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>Inseguro</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>Hazlo más seguro</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Con tono de disculpa</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Menos disculpas</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Impaciente</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Hazlo más cálido</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Acusador</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Decepcionado</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Hazlo más positivo</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 propuesta</numerusform>
            <numerusform>%L1 propuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 sugerencia</numerusform>
            <numerusform>%L1 sugerencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 propuesta para reemplazar toda la selección, elemento 1 de %L1. Sugerencias listas</numerusform>
            <numerusform>%L1 propuestas para reemplazar toda la selección, elemento 1 de %L1. Sugerencias listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 sugerencia de frase, elemento 1 de %L1. Sugerencias listas</numerusform>
            <numerusform>%L1 sugerencias de frases, elemento 1 de %L1. Sugerencias listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>Queda %L1 propuesta</numerusform>
            <numerusform>Quedan %L1 propuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>Queda %L1 sugerencia de frase</numerusform>
            <numerusform>Quedan %L1 sugerencias de frases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 propuesta más, %L2 en total</numerusform>
            <numerusform>%L1 propuestas más, %L2 en total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 sugerencia de frase más, %L2 en total</numerusform>
            <numerusform>%L1 sugerencias de frases más, %L2 en total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: reemplazar %2 por %3. Fuente: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Leer la propuesta %1 en voz alta</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Leer la frase %1 en voz alta</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Mensaje · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Probar otra</translation>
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
        <translation>Pausar durante 1 hora</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Desactivar en %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Durante 1 hora</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Restablecer la posición</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Píldora de selección de Parlavent</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Tarjeta de selección de Parlavent</translation>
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
        <translation>Abrir Write</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>No había nada seleccionado.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Vuelve a iniciar sesión</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Inicia sesión en Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Termina de iniciar sesión en el navegador</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Pega el código de tu navegador</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>El inicio de sesión ha caducado</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>No se pudo iniciar sesión</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>Tu sesión ha caducado. No se eliminó nada de este equipo.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: 1000 créditos al día para todas las funciones. Tus perfiles y borradores se sincronizan entre tus dispositivos.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Esto se actualiza cuando termines.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Inicia sesión en la página que se abrió, copia su código y pégalo aquí.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>No ha cambiado nada en este equipo. Vuelve a empezar cuando quieras.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>No se pudo conectar con Parlavent. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Ese código no ha funcionado. Pégalo de nuevo o empieza de nuevo.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>Los cambios se aplican al instante</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>Se aplica a tu próxima revisión</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Funciona en todas las aplicaciones</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Cambia a la configuración de %1.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>Esperando a tu navegador</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Tu sesión ha caducado</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1000 créditos al día.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Esto elimina tus perfiles, borradores, claves y configuración de este equipo y reinicia Parlavent desde cero. Lo que hay en tu cuenta vuelve cuando inicies sesión de nuevo.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Algunos cambios no han llegado a tu cuenta y se perderán.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 borrador no ha llegado a tu cuenta. Al cerrar sesión se eliminará de este equipo.</numerusform>
            <numerusform>%1 borradores no han llegado a tu cuenta. Al cerrar sesión se eliminarán de este equipo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>La sincronización de Write está desactivada, así que tu %1 borrador solo está en este equipo. Al cerrar sesión se eliminará.</numerusform>
            <numerusform>La sincronización de Write está desactivada, así que tus %1 borradores solo están en este equipo. Al cerrar sesión se eliminarán.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Sincronizado · ahora mismo</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>Sincronizado · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>Sin sincronizar · sin conexión</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Vuelve a iniciar sesión para seguir sincronizando</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Sin sincronizar · elimina un perfil para sincronizar</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Sin sincronizar · se reintentará pronto</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>Las instrucciones personalizadas de %1 se recortaron a 200 caracteres, el máximo que usa una revisión.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Inicia sesión para usar las predicciones con tu propia clave.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Cada pausa envía el párrafo a %1: una solicitud con tu clave.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Inicia sesión para usar las predicciones con Parlavent.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>Las siguientes palabras aparecen 1 segundo después de que dejes de escribir.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Desactivadas en %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta las %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Revisión automática</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Reescribir y traducir</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Predicciones</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write y perfiles</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Perderás el acceso a:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>¿Cerrar sesión en Parlavent?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>El navegador no se abrió. Copia el enlace y ábrelo en tu navegador.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>El navegador no se abrió</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Configuración de %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Navegación de la configuración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Concede el acceso de accesibilidad</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Para que Parlavent pueda leer el texto que seleccionas y escribir en su sitio la corrección que aceptes.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Leer la guía ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Leer la guía del acceso de accesibilidad</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Abre la documentación de Parlavent en tu navegador.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Conceder acceso…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Pide al escritorio que active su soporte de accesibilidad, o abre su configuración.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>El acceso está activado</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>Esperándote en la Configuración</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Sigue la guía en pantalla. Esta página lo notará.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Mostrar la guía de nuevo</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>¿Sigue sin funcionar? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>Conceder acceso… lo activa por ti o abre la Configuración.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Activa %1 allí.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Vuelve aquí. Esta página lo nota sola.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>Este interruptor es del escritorio, no de Parlavent. Puedes desactivarlo allí cuando quieras.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Atrás</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Mira lo que hace</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Seis demostraciones cortas con ejemplos. Prueba todas las que quieras.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>¿No hay nada seleccionado? Las mismas teclas abren un borrador nuevo.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent vive en tu bandeja del sistema, ahí arriba.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Iniciar al arrancar</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>Probarlo en Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>Menos de un minuto para configurarlo. Después estará ahí siempre que escribas.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>¿Sigue sin funcionar?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>Primero la solución más probable. Esta página lo nota en cuanto el acceso se activa.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Vuelve a abrir la configuración de accesibilidad y comprueba que el interruptor esté activado.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Volver a abrir</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Vuelve a abrir la configuración de accesibilidad del escritorio, con la guía.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Si sigue sin funcionar, sal de Parlavent y ábrelo de nuevo.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>No se pudo abrir la configuración. Ábrela tú mismo y ve a %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Atrás</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Mira lo que hace</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Paso actual</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Sin hacer</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Cierra cuando quieras. La bandeja del sistema recuerda por dónde ibas.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Inicia sesión en Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1000 créditos al día.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Abre tu navegador.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>No se pudo conectar con Parlavent. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>Lo que revisas y escribes en otras aplicaciones se envía a Parlavent.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Has iniciado sesión</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent no pudo pasar las revisiones a tu cuenta.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>A partir de ahora, Parlavent revisa con tu cuenta.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Atrás</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión para usar tu propia clave.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Inicia sesión para usar tu propia clave</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Tu compañero de escritura con IA</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Tu clave se queda en este equipo. Podrás volver a usarla cuando inicies sesión, gratis.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión y Parlavent empezará aquí, en esta tarjeta.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Inicia sesión y Parlavent empezará aquí.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>La revisión automática detecta errores al momento, en cualquier aplicación</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Reescribe o traduce lo que selecciones</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funciona en los idiomas en los que escribes</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Iniciar sesión: es gratis</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Abre %1 en tu navegador.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1000 créditos al día.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Dejar de leer</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>No hay ninguna voz en %1 en este equipo</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, actualización disponible</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, configuración inicial sin terminar</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, actualizado a %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Abrir Parlavent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>No se pudo leer tu archivo de ajustes. Se guardó junto a %1 para que puedas revisarlo, y Parlavent se inicia con los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>No se pudo leer ni apartar tu archivo de ajustes en %1, así que los cambios en los ajustes no se guardarán hasta que se elimine.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>No se pudieron leer los ajustes de Parlavent</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Opción %1 de %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>Frase %1 de %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>Frase %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>Propuesta para toda la selección %1 de %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Propuesta para toda la selección %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Los informes están en pausa en este momento.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Has enviado todos los informes que puedes por ahora. Gracias por cada uno.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Se ha alcanzado el límite de informes por ahora. ¡Gracias!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Inicia sesión para enviar un informe</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>No se pudo enviar el informe. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>¿Qué falla en esta sugerencia?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>¿Qué falla en esta reescritura?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>¿Qué falla en esta traducción?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>¿La revisión pasó por alto un error?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>¿Qué ha fallado?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>No era un error</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>La traducción es incorrecta</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>La reescritura es incorrecta</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>La corrección es incorrecta</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Cambió lo que quería decir</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Tono o idioma incorrecto</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Tono incorrecto</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>Es ofensivo o dañino</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Otra cosa</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Pasó por alto un error</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>No hizo lo que pedí</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>Es incorrecto o inventado</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>No debería haberse rechazado</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Envía tu motivo a Parlavent con esta pregunta, tu texto y la respuesta. Parlavent puede leerlos para solucionar el problema.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Envía tu motivo y tu pregunta a Parlavent, pero no tu texto.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Envía tu motivo, no tu texto ni tu clave.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Envía tu motivo, no tu texto. Parlavent puede leer esta revisión para solucionarlo.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Informe enviado. Cada informe como este se revisa.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Informe enviado. Los informes como este ayudan a mejorar Preguntar.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Informe enviado. Cada uno se revisa.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Informe enviado. ¡Gracias!</translation>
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
        <translation>Elegir un motivo lo envía.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Deshacer la aceptación de %1 corrección</numerusform>
            <numerusform>Deshacer la aceptación de %1 correcciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Volver al texto</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Volver a poner el cursor donde estaba, sin cerrar esta revisión</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Devuelve el foco al texto que seleccionaste. La revisión sigue abierta.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Aceptar (%1)</numerusform>
            <numerusform>Aceptar todas (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceptar todas</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 corrección aceptada</numerusform>
            <numerusform>%L1 correcciones aceptadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Anterior o siguiente</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Cerrar sugerencias</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>No se pudo terminar esta revisión</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Tu texto</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>¿Se pasó algo por alto?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Revisar de nuevo con</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Copiado: pégalo sobre «%1»</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 corrección aceptada</numerusform>
            <numerusform>Correcciones aceptadas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 propuesta lista. Propuesta 1 de %1.</numerusform>
            <numerusform>Propuestas listas: %1. Propuesta 1 de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 sugerencia lista. Frase 1 de %1.</numerusform>
            <numerusform>Sugerencias listas: %1. Frase 1 de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 por ahora. Revisando el resto…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Empresa y finanzas</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>Las mismas correcciones con «%1». Los perfiles cambian el tono, no la gramática.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>No se encontraron problemas</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>No hay correcciones que mostrar</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Revisando el resto…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Sugerencias listas</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Revisando de nuevo con «%1»</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Revisando con %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Revisando la selección…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 sugerencia habría cambiado el diseño, así que no se muestra.</numerusform>
            <numerusform>%1 sugerencias habrían cambiado el diseño, así que no se muestran.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 carácter</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>1 sugerencia más habría cambiado el diseño, así que no se muestra.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 sugerencia más habría cambiado el diseño, así que no se muestra.</numerusform>
            <numerusform>%1 sugerencias más habrían cambiado el diseño, así que no se muestran.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · puede tardar hasta un minuto</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Esto puede tardar hasta un minuto</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>una tabla</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>una imagen</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Esto tiene %1, así que cada parte se revisa por separado.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, revisado por %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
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
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Perfiles de escritura</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Cada equipo mantiene su propio predeterminado.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Tus borradores, en todos tus dispositivos y en la web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Desactiva uno para mantenerlo solo en este equipo.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Suena</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Adecuado para %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>No del todo adecuado para %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Reescribe el texto con un tono adecuado para %1.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (detectado)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Desde: %1. Elige el idioma del texto</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>A %1. Elige el idioma al que traducir</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>detectado</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>tu idioma</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>reciente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Otros idiomas…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Editar perfiles…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>No se pudo encontrar el significado.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Traducir a %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Demasiado largo para traducirlo</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Selecciona menos texto.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>«%1» ya está en %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Demasiado corto para saber su idioma con seguridad.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Inicia sesión para traducir</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>¿A qué idioma se deben traducir los textos en %1?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Elígelo una vez. Después, los demás idiomas se traducirán a %1.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>No hay palabras que traducir</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Selecciona algunas palabras.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Demasiadas traducciones en este minuto. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>No se pudo conectar con Parlavent</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Esta traducción no se envió. Vuelve a iniciar sesión para seguir traduciendo.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>No se pudo terminar esta traducción</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Abreviatura de</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Modismo</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Frase hecha</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 por ahora. Traduciendo el resto…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Traducir de</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Propuesta %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Propuesta %1 de %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Leer la propuesta %1 en voz alta</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduciendo</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Desde Servicios</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Tu texto</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Esto llegó a través de Servicios, así que no se escribe nada de vuelta. Usa Copiar.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>Copiar pone la traducción en el portapapeles.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 no deja que Parlavent escriba aquí. Copiar lo pone en el portapapeles.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Esta aplicación no deja que Parlavent escriba aquí. Copiar lo pone en el portapapeles.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Elegir un idioma…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Traducir a %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Mejorar a Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>¿Necesitas más? Contáctanos</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Aquí no se puede leer la selección</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Cópialo y pégalo en Write.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Abrir Write</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Una página que estás leyendo</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Español → Inglés</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Anterior o siguiente</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Revisar de nuevo con</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduciendo con Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>No se pudo terminar esta traducción</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Elegir un motivo lo envía.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Volver al texto</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Devuelve el foco al texto que seleccionaste. La tarjeta sigue abierta.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Fuente %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Borrador nuevo</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Ayuda de Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Salir de Parlavent · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Salir de Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Revisando…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 de 1000 créditos hoy</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent en todas partes</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Se abre en tu navegador predeterminado.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Terminar la configuración inicial</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Terminar la configuración inicial, %1 de %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Iniciar sesión…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Actualizar Parlavent…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminar la configuración inicial</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Problema con un atajo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Iniciar sesión…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Marcas mientras escribes</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Pausar durante 1 hora</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Revisar selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar selección</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Borrador nuevo</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent para Chrome y Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent en la web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Todas las aplicaciones de Parlavent</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>Descartar «Actualizado»</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Ayuda de Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Salir de Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Actualizado a %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Novedades ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Actualizado a %1, Novedades</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Abre los cambios de esta versión, en el registro de cambios de Parlavent, en tu navegador predeterminado.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Actualizar Parlavent…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Revisión automática</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 no llega a Parlavent…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Hasta las %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Revisar selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar selección</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Mensaje nuevo · Correo</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Actualizar Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Esta versión ya no revisa, reescribe ni traduce. Tus borradores y tu configuración están a salvo.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Actualizar Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Actualizar Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 está disponible</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Tienes la %1. Parlavent descarga la nueva versión, la comprueba y se reinicia.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Tienes la %1. Obtén la nueva versión en la página de descargas.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir la página de descargas</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar y reiniciar</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Notas de la versión ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Abre los cambios de esta versión en tu navegador predeterminado.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Opciones de reescritura</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Cuántas reescrituras mostrar, de 1 a 10.</translation>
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
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Escribe o pega algo…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Borrador nuevo</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>«%1» no está guardado</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 no están guardados</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Este equipo no tiene espacio. Copia el texto antes o deja la ventana abierta.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent no pudo guardarlo en este equipo. Copia el texto antes o deja la ventana abierta.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>«%1» no se restauró. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>«%1» se movió a Eliminados recientemente.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Deshacer la eliminación de «%1»</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>No se pudo guardar este borrador: este equipo no tiene espacio.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>No se pudo guardar este borrador.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Sigue abierto aquí y se guardará cuando haya espacio.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Sigue abierto aquí y se guardará con tu próximo cambio.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 de %2 carácter</numerusform>
            <numerusform>%1 de %2 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Una revisión admite unos %1 caracteres.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>Revisar los primeros %1</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>o selecciona menos</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>o selecciona la parte que quieres revisar</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Revisar selección</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Revisar borrador</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>Te quedan %1 de %2 crédito hoy.</numerusform>
            <numerusform>Te quedan %1 de %2 créditos hoy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Selección · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Cada párrafo que cambias se revisa 1 s después de que dejes de escribir. Cada solicitud gasta créditos.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>«%1» no se restauró: no se pudo guardar en este ordenador. Vuelve a intentarlo cuando se pueda.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>No se pudo abrir el borrador «%1». Se queda tal cual en la carpeta Drafts.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 borrador</numerusform>
            <numerusform>%L1 borradores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Mientras escribes</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Revisar de nuevo con</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Cerrar la revisión</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>¿Se pasó algo por alto?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>«%1» añadida a tu diccionario</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Aún no hay con qué revisar</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>Revisando con %1</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 no respondió</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>Revisado en %1 s</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>Aceptar cambia solo este borrador. %1 lo deshace.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Borradores</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Buscar borradores</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Cambiado en dos sitios</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Volver a Borradores</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Eliminados recientemente</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Borradores eliminados en los últimos 30 días. Puedes restaurarlos.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>En tu cuenta</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este equipo</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Sin guardar</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Revisión automática</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Borrador nuevo</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Borrador nuevo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Eliminar borrador</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>¿Activar la revisión automática?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Usar en todos mis borradores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>Queda 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>Queda %1 día</numerusform>
            <numerusform>Quedan %1 días</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>«%1» cambió en %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Guardado desde %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 borrador</numerusform>
            <numerusform>%L1 borradores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Borrador nuevo</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Leer tu texto en voz alta</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Preciso, formal y cuidadoso con la responsabilidad. Señala las evasivas que podrían parecer poco comprometidas.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Medicina y salud</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Preciso y atento a la normativa. Señala expresiones que podrían malinterpretarse en un entorno clínico.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Tecnología e ingeniería</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Directo y conciso. Los términos técnicos no se tocan.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Empresa y finanzas</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Profesional y orientado a resultados, con un nivel de formalidad moderado.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Marketing y creatividad</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Persuasivo y atractivo, con una voz de marca flexible y una formalidad relajada.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Académico e investigación</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Formal y cuidadoso con los matices. Mantiene distinciones como «sugiere» frente a «demuestra».</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Cálido y empático. Prefiere el lenguaje sencillo a la jerga.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Informal y personal</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Relajado. Las contracciones y las expresiones cotidianas no se tocan.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Administración y sector público</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Formal y cuidadoso con las políticas. Señala enfoques partidistas y cualquier cosa que pueda parecer una postura oficial.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Educación y formación</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Claro, alentador y adecuado a la edad. Prefiere expresiones sencillas y de apoyo.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>RR. HH. y gestión de personas</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Empático pero preciso con las políticas. Señala expresiones arriesgadas o poco sensibles sobre rendimiento, permisos y conflictos.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Periodismo y edición</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>Estilo AP: voz activa, conciso. Señala las construcciones pasivas y las entradillas que esconden lo importante.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Ventas y prospección</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Asertivo y persuasivo. Señala las evasivas que debilitan una llamada a la acción.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consultoría</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Estructurado y al estilo de un informe ejecutivo, con la conclusión primero. Señala los razonamientos dispersos.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>ONG y solicitudes de subvenciones</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Centrado en la misión y en los resultados para los financiadores. Señala las afirmaciones de impacto vagas.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Inmobiliario</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Persuasivo pero basado en hechos y atento a la información obligatoria. Señala afirmaciones que parezcan garantías.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Hostelería y viajes</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Cálido, sensorial y orientado al servicio. Señala expresiones planas o meramente transaccionales.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>dictionary</name>
    <message>
        <source>Type to find a word. Add saves what you typed.</source>
        <translation>Escribe para buscar una palabra. Añadir guarda lo que escribiste.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Sin coincidencias.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Una sola palabra, sin espacios.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Una sola palabra, de hasta %1 carácter.</numerusform>
            <numerusform>Una sola palabra, de hasta %1 caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>«%1» ya está en tu diccionario.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Tu diccionario tiene %1 palabra. Quítala para añadir otra.</numerusform>
            <numerusform>Tu diccionario tiene %1 palabras. Quita una para añadir otra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Aún no está en tu cuenta · sin conexión</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Aún no está en tu cuenta · se reintentará pronto</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>«%1» quitada</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>Tu diccionario está lleno. Quita una palabra para recuperar «%1».</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 palabra</numerusform>
            <numerusform>%L1 palabras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Igual que tu escritorio (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>Tu escritorio no quiso cambiar la entrada de inicio automático. Puedes configurarla a mano en la configuración de inicio de tu escritorio.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Iniciar Parlavent automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Reinicia Parlavent para cambiar a %1.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent cambiará a %1 la próxima vez que se abra.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un perfil necesita un nombre.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Ya hay otro perfil llamado «%1».</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>Las revisiones empiezan con este perfil. Puedes cambiarlo en la revisión.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>Las revisiones empiezan con %1, el predeterminado. Puedes cambiarlo en la revisión.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>«%1» pasa a ser el predeterminado. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Solo se usan los primeros %1 caracteres.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Hasta %1 perfil.</numerusform>
            <numerusform>Hasta %1 perfiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Hacer una copia de este perfil</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Crear un perfil con la configuración predeterminada</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Una revisión necesita al menos un perfil.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Eliminar este perfil</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Revisa el texto que seleccionas, en cualquier aplicación.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Una pulsación revisa</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Traduce el texto que seleccionas. No gasta tus revisiones.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Una pulsación traduce</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Muestra cómo suena cada palabra y la lee en voz alta.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Una pulsación lee con</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar selección</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Revisar selección</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>su predeterminado</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>Tu escritorio ya usa %1, así que nunca llega a Parlavent. Cámbialo en la configuración de teclado de tu escritorio o graba otro.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 no está en la distribución de teclado actual, así que Parlavent no puede usarlo. Vuelve a la distribución anterior, graba otro o usa %2 en el menú de la bandeja.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>Tu escritorio no le dio %1 a Parlavent; puede que otra aplicación lo haya reclamado. Graba otro o usa %2 en el menú de la bandeja.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>Tu escritorio ya usa %1, así que nunca llegaría a Parlavent. Cámbialo en la configuración de teclado de tu escritorio o pulsa otro.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 ya es %2. Pulsa otro.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Grabando el atajo de %1. Pulsa el nuevo, o Esc para cancelar.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Atajo de %1, %2. Pulsa para grabar uno nuevo.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>A %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>cualquier otro → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Una frase cada vez</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Restablece los atajos de Revisar, Traducir y Pronunciar a %1, T y P.</translation>
    </message>
</context>
</TS>
