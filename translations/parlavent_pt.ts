<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Novidades ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Abre o que mudou nesta versão, no registro de alterações do Parlavent, no seu navegador padrão.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Você sabe o que quer dizer. O Parlavent ajuda você a escrever isso bem, no seu idioma.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Compartilhar resultados anônimos dos aplicativos</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Se a verificação automática funciona em cada aplicativo e versão. Nunca o seu texto.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Verifica se há uma versão mais recente do Parlavent.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Ajuda ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Abre a documentação do Parlavent no seu navegador padrão.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Enviar comentários ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Abre a página de comentários do Parlavent no seu navegador padrão.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Copiar informações de suporte</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Copia a versão do Parlavent, o Linux e o que você usa para verificar, para colar quando escrever ao suporte. Nada é enviado.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Lista os projetos de código aberto em que o Parlavent se baseia.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Requer Debian 12, Ubuntu 24.04 ou um Linux mais recente com X11.</translation>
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
        <translation>Abrindo as Configurações…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Ative a acessibilidade</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>O Parlavent lê o seu texto pelo suporte de acessibilidade da área de trabalho. Ele pode ativá-lo para você.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>Ativar para mim</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>Não está nas Configurações?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>Já está ativado?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>Ative você mesmo</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Algumas áreas de trabalho não deixam esta opção nas Configurações. Execute isto em um terminal:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Voltar</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>Ativado e ainda esperando?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>A área de trabalho inicia o suporte de acessibilidade quando você entra na sessão.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Salve o seu trabalho, saia da sessão e entre de novo.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Abra o **Parlavent** novamente.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>O acesso está ativado</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Voltando ao Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Os aplicativos que você abriu antes podem precisar ser reiniciados.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Guia do Parlavent</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Acesso de acessibilidade concedido. Agora o Parlavent pode ler o texto que você seleciona em outros aplicativos.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Configurações › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>Não foi possível abrir as Configurações. Vá para %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>O Parlavent pode verificar textos em outros aplicativos.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>O Parlavent não pode verificar textos em outros aplicativos até você conceder o acesso.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Abrir as Configurações ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Conceder acesso…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Abre %1 nas Configurações, onde você pode desativar o acesso.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Abre a janela de configuração inicial, que pede à área de trabalho o acesso de acessibilidade.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Acesso de acessibilidade</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Não concedido</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Código de login</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Cole o código</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Não foi possível conectar ao Parlavent. Tente novamente.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Abre o seu navegador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copia o link de login, para usar em um navegador diferente do padrão.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Entrar com um código</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Se o seu navegador não conseguir voltar ao Parlavent, a página mostra um código para colar aqui.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Sair da conta…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Créditos de hoje</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Gerenciar assinatura…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Assinar o Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Abre o seu plano no navegador.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Abre a página de assinatura no navegador.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>Conta, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>Vai para as configurações da conta.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Você entrou no Parlavent.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Avisos de terceiros</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>Os avisos de terceiros estão faltando nesta cópia do Parlavent.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>Ativar em %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>O Parlavent está atualizado.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>Não foi possível procurar atualizações. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Esta cópia do Parlavent não tem fonte de atualizações. As atualizações vêm de onde você o instalou.</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (compilação %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Siga a configuração da sua área de trabalho ou fixe o Parlavent no claro ou no escuro.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Aparência: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Gramática, ortografia e tom, verificados enquanto você digita. Desativada, Verificar agora continua verificando.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Prever enquanto você digita</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Ativar em todos os lugares</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Pílula no texto selecionado</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Traduzir e Ler em voz alta ao lado do que você seleciona com o mouse. Nada é enviado até você pressionar um deles.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Incluir o contexto</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Envia a frase inteira para mais precisão.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>A verificação automática e a pílula nas páginas da web vêm com a extensão.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Obter a extensão ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Abre a Chrome Web Store no seu navegador.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Desativada em</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Nunca em campos de senha e gerenciadores de senhas, editores de código, terminais ou aplicativos de banco.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>Alterar nas Configurações</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Abre Configurações › Aplicativos.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Contexto ativado**: envia a frase inteira para mais precisão.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Contexto desativado**: só as palavras que você seleciona são enviadas.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Envia a frase inteira para mais precisão.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Contexto: ativado</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Contexto: desativado</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Muitas perguntas com que o Parlavent não pôde ajudar. Tente novamente em %n minuto.</numerusform>
            <numerusform>Muitas perguntas com que o Parlavent não pôde ajudar. Tente novamente em %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Os créditos de hoje acabaram</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Perguntar está pausado por um tempo</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Longo demais para perguntar</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Mantenha o seu texto abaixo de %1 caracteres e a sua pergunta abaixo de %2.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Muitas perguntas neste minuto</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>O Parlavent está ocupado com as suas outras solicitações. Tente novamente em um momento.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Não foi possível conectar ao Parlavent</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>Nada foi descontado. Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>Não foi possível responder a esta pergunta</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>Nada foi descontado.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>O Parlavent não pode ajudar com isso.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Perguntar responde sobre este chat: o que foi dito, decidido ou perguntado, ou qualquer coisa sobre ele.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Perguntar responde sobre o que você selecionou: o que diz, o que significa, um exemplo ou qualquer coisa sobre isso.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Perguntar trabalha com o seu texto: peça para escrevê-lo, alterá-lo ou explicá-lo.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>O seu texto mudou desde que você perguntou. Copie a resposta ou pergunte de novo.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Este aplicativo não aceita o que o Parlavent escreve. Copie e depois cole.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Resposta. %1</translation>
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
        <translation>Pergunta. Aguardando a resposta.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Inserir abaixo · Substituir</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>Não foi possível concluir esta resposta.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>A sua pergunta mudou. Pressione Enter para respondê-la.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Substituir o seu texto</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Inserir abaixo</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Inserir a resposta abaixo do seu texto</translation>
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
        <translation>Ler a resposta em voz alta</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Assinar o Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Precisa de mais? Fale conosco</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Escrever uma resposta</translation>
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
        <translation>Explicar de forma simples</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Dar um exemplo</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Resumir este chat</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Responder à mensagem selecionada</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Continuar escrevendo onde o seu texto termina</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>Os pontos principais e o que pedem de você</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>Os pontos principais, para você ler</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>A ideia em palavras simples</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Um exemplo real que deixe claro</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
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
        <translation>Explicar de forma simples</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Dar um exemplo</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Escrever uma resposta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Pergunte sobre este chat…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Pergunte outra coisa…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Pergunte sobre o que você selecionou…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Peça à IA para fazer o que quiser com o seu texto…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Perguntar sobre este chat</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Perguntar sobre a seleção</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Perguntar sobre o seu texto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Termine de entrar no seu navegador</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Esta página avança quando você tiver entrado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Copia o link de login, para usar em um navegador diferente do padrão.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Entrar com um código</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Se o seu navegador não conseguir voltar ao Parlavent, a página mostra um código para colar aqui.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Cole o código do seu navegador</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Entre na página que abriu, depois copie o código dela e cole aqui.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Código de login</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Cole o código</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Nada mudou neste computador. Comece de novo quando quiser.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>O navegador não abriu. Copie o link e abra-o no seu navegador.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>Verificar enquanto você digita?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>A verificação automática está ativada</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Receba correções como estas enquanto digita.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Receba correções enquanto digita.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Cada verificação gasta créditos.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Desative quando quiser pela barra de menus.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>%1: este parágrafo ainda não foi verificado.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>Não foi possível identificar o idioma deste parágrafo.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1 ainda não é verificado enquanto você digita. Selecione o texto e pressione o atalho de verificação.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Este idioma ainda não é verificado enquanto você digita. Selecione o texto e pressione o atalho de verificação.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Este idioma ainda não é verificado enquanto você digita. Use Verificar agora ou o atalho.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Desativar em %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Em %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Resumir este chat</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Pausar por 1 hora</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Por 1 hora</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Desativar as previsões</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>Neste campo de texto</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Redefinir a posição</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Relatar um problema…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Continuar para entrar</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 agora é o padrão</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Não foi possível salvar o seu consentimento, então nada foi enviado.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>O que ler</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Resumir como</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>Definir “%1” como padrão</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Resumir em</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Desde as não lidas</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Desde a sua última mensagem</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>Últimas %1</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Por assunto</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>O essencial</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Quem disse o quê</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>Na tela</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>Nenhuma linha de não lidas</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>Nada depois dela</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Nenhuma aqui ainda</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>Não está na tela</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 de %2 mensagem</numerusform>
            <numerusform>%1 de %2 mensagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 mensagem</numerusform>
            <numerusform>%1 mensagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 mensagem é mais do que um resumo lê. Foi resumida a %2 mais recente, a partir de %3: “%4”</numerusform>
            <numerusform>%1 mensagens são mais do que um resumo lê. Foram resumidas as %2 mais recentes, a partir de %3: “%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Resumir envia as mensagens na tela em %1, com os nomes dos remetentes, para %2, com a sua chave.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Resumir envia as mensagens na tela em %1, com os nomes dos remetentes, para a IA do Parlavent escrever o resumo.</translation>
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
        <translation>Ler: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Role o chat para cima para ler mais</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>Resumir em outro idioma</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Resumir como: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Antes do seu primeiro resumo de chat</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>Concordo em compartilhar mensagens de chat para os resumos.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Não foi possível salvar o seu consentimento, então nada foi enviado.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Não há mensagens para ler aqui</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Selecione as mensagens e use Perguntar › Resumir.</translation>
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
        <translation>Não foi possível saber quem escreveu cada mensagem</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Ainda há pouco para resumir. Selecione as mensagens e pergunte sobre elas.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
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
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Atualizar o Parlavent</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Muitas solicitações para %1. Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 está ocupado. Tente novamente em breve.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 não está conectado.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 não aceitou a sua chave.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>O seu crédito em %1 acabou</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 não oferece este modelo.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>Não foi possível conectar a %1. Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Este texto não foi verificado</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Não foi possível ler as configurações do seu serviço de IA</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configure em Configurações › Modelos.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Adicione novamente em Configurações › Modelos.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Adicione crédito e tente novamente.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Escolha outro em Configurações › Modelos.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 se recusou a verificá-lo.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>A verificação automática encontra erros na hora, em qualquer aplicativo</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Reescreva ou traduza o que você seleciona</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funciona nos idiomas em que você escreve</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>Verificar aceita até cerca de %1 caracteres. Abra no Write para verificar tudo.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Selecione até cerca de %1 caracteres.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>A verificação automática está pausada até amanhã, quando os seus créditos voltam.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>A verificação automática está pausada até as %1, quando os seus créditos voltam.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Você usou os %1 créditos de hoje.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Você usou os créditos de hoje.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Eles voltam às %1.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Eles voltam amanhã.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>A sua sessão expirou. Entre de novo e o Parlavent começa aqui, neste cartão.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Entre e o Parlavent começa aqui.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>a sua chave</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>a sua conta</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>sem chave</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 não aceitou a sua chave.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 não está conectado.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 não oferece este modelo.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Não foi possível concluir esta verificação</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Entre para verificar com o Parlavent</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>É grátis, com 1.000 créditos por dia.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Entre para usar a sua própria chave</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>A sua chave fica neste computador. Você pode usá-la de novo quando entrar, de graça.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>A sua sessão expirou. Entre de novo para usar a sua própria chave.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>A sua sessão neste computador expirou</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Esta verificação não foi enviada. Entre de novo para continuar verificando com o Parlavent.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Os créditos de hoje acabaram</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>O Parlavent está ocupado com as suas outras solicitações. Tente novamente em um momento.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Longo demais para verificar</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Longo demais para verificar de uma vez</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Este texto não foi verificado</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Não foi possível ler as configurações do seu serviço de IA</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>Nada foi enviado. Tente novamente em um momento.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Atualizar o Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Esta versão não verifica, reescreve nem traduz mais. Os seus rascunhos e configurações estão seguros.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Atualizar o Parlavent…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Adicione novamente em Configurações › Modelos.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Configure em Configurações › Modelos.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Escolha outro em Configurações › Modelos.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Adicione crédito e tente novamente.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>Pausado enquanto a entrada segura está ativada.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>O seu assistente de escrita com IA</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 créditos por dia.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>Os créditos acompanham o quanto a IA do Parlavent lê e escreve para você: verificar uma frase custa poucos; uma tradução longa, muitos.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Grátis com uma conta.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Verifique os dados do serviço de IA e o endereço dele: HTTPS, ou HTTP neste computador.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln crédito por dia</numerusform>
            <numerusform>%Ln créditos por dia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 de %Ln crédito hoje</numerusform>
            <numerusform>%1 de %Ln créditos hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Renova todo dia</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Renova às %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sessão encerrada</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>A sua sessão expirou</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Entre de novo para continuar verificando com o Parlavent.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, sessão encerrada. %1. %2</translation>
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
        <translation>Abre %1 no seu navegador.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>A sua conta</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Sem chave</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>O Parlavent copia a seleção a cada vez que você pressiona e depois restaura a sua área de transferência.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Qualquer serviço compatível com OpenAI ou Anthropic, por HTTPS, ou por HTTP neste computador, como o Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>Raiz da API</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Um novo endereço apaga a chave salva. Digite-a novamente depois de salvar.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>Cabeçalho da chave</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Modelos: um id | Nome por linha</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Variável de ambiente (opcional)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Cabeçalhos extras</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Nome: valor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>Remover serviço de IA…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Remover %1?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>Os dados e a chave salva dele são excluídos deste computador.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Meu gateway</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>Veja como %1 funciona</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 de 1: substituir %2 por %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Gramática</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Ler a correção %1 em voz alta</translation>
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
        <translation>Inglês (EUA)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Devagar</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Fechar sugestões</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Buscando o significado…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Fechar sugestões</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>O seu texto</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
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
        <translation>Para:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>O seu texto · %1</translation>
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
        <translation>Ler em voz alta</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>Adicionar “%1” ao seu dicionário</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1” adicionada ao seu dicionário</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Desfazer a adição de %1</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>O seu dicionário tem %1 palavra. Remova-a nas Configurações.</numerusform>
            <numerusform>O seu dicionário tem %1 palavras. Remova uma nas Configurações.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Desfazer a remoção de %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>O seu dicionário</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>A verificação automática ignora estas palavras, em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Adicione ou encontre uma palavra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Nenhuma palavra ainda.</translation>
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
        <translation>Para:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>O Parlavent nunca lê campos de senha.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>O Parlavent nunca lê %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>o seu PC com Windows</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>o seu Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>outro computador Linux</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>o seu navegador</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>a sua conta</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>Não foi possível ler a seleção em %1. Escreva ou cole o texto aqui.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>Não foi possível ler uma seleção. Escreva ou cole o texto aqui.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Cole aqui e pressione %1 para traduzir.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Atualizado com alterações de %1 às %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>Nada estava selecionado. Escreva ou cole o texto aqui.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>O Parlavent não lê as próprias janelas. Escreva ou cole o texto aqui.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Um rascunho comporta até 100.000 caracteres. O restante não foi colado.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Um rascunho comporta até 100.000 caracteres. Apague parte do texto para continuar digitando.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Assinar o Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Abre a página de preços no seu navegador.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Os outros aplicativos estão fora de alcance</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Você ainda pode verificar textos aqui.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Conceder acesso…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Abre a janela de configuração inicial, que pede à área de trabalho o acesso de acessibilidade.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>O que difere está destacado. Nada se perde até você escolher.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Ainda não está na sua conta</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>Manter ambos salva o seu como um novo rascunho.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Usar a cópia salva</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Manter o meu</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Manter ambos</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Digite ou cole um texto e escolha Verificar rascunho. Pressione Ctrl-Enter para verificar sem sair do texto.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Faz a mesma verificação que o Parlavent usa no texto selecionado.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Verificar rascunho, indisponível</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Verificar rascunho</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>nada para verificar ainda</translation>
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
        <translation>Copiar rascunho</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Copia o rascunho inteiro.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Novo rascunho</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (sua cópia)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Esta imagem tem mais de 10 MB.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Não é possível adicionar imagens agora. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>As suas imagens ocupam todos os %1 do plano Free. Exclua algumas ou assine o Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>As suas imagens ocupam todo o seu espaço. Exclua algumas para adicionar mais.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n imagem ainda não está na sua conta.</numerusform>
            <numerusform>%n imagens ainda não estão na sua conta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Mantido só neste computador: escrito enquanto outra conta estava conectada</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Alterado em dois lugares</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Longo demais para sincronizar (%1 de %2 caractere)</numerusform>
            <numerusform>Longo demais para sincronizar (%1 de %2 caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Ainda não está na sua conta · tentando de novo em breve</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Ainda não está na sua conta · sem conexão</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Imagem indisponível</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>Não foi enviada.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Imagem não carregada</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n imagem não pôde ser colada. Copie-a sozinha e cole aqui.</numerusform>
            <numerusform>%n imagens não puderam ser coladas. Copie-as separadamente e cole aqui.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Esta imagem tem mais de 10 MB.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Um rascunho comporta até 50 imagens.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Não é possível adicionar imagens agora. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar seleção</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Verificar seleção</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Selecione um texto em qualquer aplicativo.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Escolha %1 na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Pressione %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Demonstração: você digita e faz uma pausa, e as próximas palavras aparecem em azul depois do cursor. Tab aceita uma palavra, Shift-Tab o restante, e continuar digitando as ignora.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Digite e faça uma pausa depois de um espaço.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>As próximas palavras aparecem depois do cursor, em azul.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab aceita uma palavra.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Shift-Tab aceita o restante. Continue digitando para ignorá-las.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Demonstração: você digita e faz uma pausa, e um erro é sublinhado. Clicar no sublinhado mostra a correção, e Aceitar a aplica.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Digite como sempre.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Faça uma pausa e o Parlavent verifica o parágrafo.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Clique em um sublinhado para ver a correção e depois em Aceitar.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Demonstração: selecionar um texto com o mouse mostra a pílula ao lado dele. Traduzir mostra a tradução, e o alto-falante lê o texto em voz alta.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Pressione Traduzir, ou %1 para ouvir em voz alta.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Selecione um texto com o mouse.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>A pílula aparece ao lado dele.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Demonstração: uma palavra de uma mensagem recebe primeiro o significado habitual e depois o que ela tem naquela frase.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Selecione uma palavra que você está lendo.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Sozinha, ela recebe o sentido mais comum.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Com o contexto ativado, a frase dela também é enviada.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Agora ela recebe o sentido que tem aqui.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Aceite ou pule cada alteração.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Demonstração: selecione um texto e escolha %1 na bandeja do sistema; depois aceite ou pule cada alteração.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Demonstração: selecione um texto e pressione %1; depois aceite ou pule cada alteração.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Escolha uma tradução, e ela substitui a sua seleção.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Demonstração: selecione um texto e escolha %1 na bandeja do sistema; depois escolha uma tradução para substituí-lo.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Demonstração: selecione um texto e pressione %1; depois escolha uma tradução para substituí-lo.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Demonstração: selecione palavras e escolha %1 na bandeja do sistema para ver como cada uma soa. Reproduzir as lê em voz alta.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Demonstração: selecione palavras e pressione %1 para ver como cada uma soa. Reproduzir as lê em voz alta.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Selecione as palavras.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Veja como cada palavra soa e pressione Reproduzir para ouvi-la.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 palavra</numerusform>
            <numerusform>%L1 palavras</numerusform>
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
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Lista com marcadores</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citação</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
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
        <translation>Só os menus e janelas do Parlavent. Ele verifica todos os idiomas em que você escreve de qualquer forma.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>O Parlavent avisa quando uma atualização estiver pronta. Você escolhe quando instalá-la.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Alterar em Perfil ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Enquanto grava um novo</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc cancela. Teclas que a sua área de trabalho já usa são recusadas.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>As mesmas ações, sem as teclas</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menu da bandeja</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Verificar, Traduzir e Pronunciar seleção.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>Abre quando nada está selecionado.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Padrões: Ctrl+Shift+Super+D, T e P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>O seu texto</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Ler o texto selecionado em voz alta</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>Parlavent em %1: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>Parlavent em %1</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, verificando</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>O Parlavent não pode sublinhar textos em %1</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 sugestão</numerusform>
            <numerusform>Parlavent, %L1 sugestões</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Anterior ou próximo</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>O Parlavent ainda não testou este aplicativo</translation>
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
        <translation>Tom</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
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
        <translation>Tom</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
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
        <translation>Sublinhado anterior ou próximo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Deixa isto como está e passa para o próximo.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Aceitar (%1)</numerusform>
            <numerusform>Aceitar todas (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Desfazer a aceitação de %1 correção</numerusform>
            <numerusform>Desfazer a aceitação de %1 correções</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: “%2” por “%3”</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 de %3: substituir %4 por %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Este texto mudou: a correção não se encaixa mais.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Ler a correção %1 em voz alta</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 item nesta mensagem</numerusform>
            <numerusform>%L1 itens nesta mensagem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correção aceita</numerusform>
            <numerusform>%L1 correções aceitas</numerusform>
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
        <translation>Aceitar todas</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Sublinhados do Parlavent</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Selo do Parlavent</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Pílula de reescrita do Parlavent</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>Perguntar à IA sobre a seleção</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Reescrever</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>Reescrever a seleção</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>Traduzir a seleção</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Parar de ler</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>Ler a seleção em voz alta</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Substituir seleção</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>De: %1. Escolha o idioma do texto</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Para %1. Escolha o idioma para o qual traduzir</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>detectado</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>recente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Outros idiomas</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Não foi possível concluir esta verificação</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Não foi possível concluir esta tradução</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 até agora. Verificando o restante…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 até agora. Traduzindo o restante…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>Traduzindo o restante…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Verificando o restante…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzindo com o Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Reescrevendo com %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Reescrevendo…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Ler a opção %1 em voz alta</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Substituir seleção</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 opção</numerusform>
            <numerusform>%L1 opções</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>Traduzindo o restante… Isso pode levar até um minuto.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>Verificando o restante… Isso pode levar até um minuto.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Traduzindo com o Parlavent. Isso pode levar até um minuto.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Reescrevendo com %1… Isso pode levar até um minuto.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Reescrevendo… Isso pode levar até um minuto.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Reescrever</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Anterior ou próximo</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traduzir novamente com</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Reescrever novamente com</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selecionado: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Ler o texto selecionado em voz alta</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Não foi possível concluir esta tradução</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Não foi possível concluir esta verificação</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>Não veio nenhuma outra forma de escrever isso.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Assinar o Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Precisa de mais? Fale conosco</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Abre a página de assinatura no navegador.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Escreve um e-mail para o suporte do Parlavent no seu aplicativo de e-mail.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Atualizar o Parlavent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Espaço</translation>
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
        <translation>Pesquisar idiomas</translation>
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
        <translation>Nenhum idioma corresponde a “%1”.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>O Parlavent agora vai iniciar automaticamente quando você entrar neste computador.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Sugestões prontas</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Verificando com %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Verificando o texto…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Nenhuma correção para mostrar</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Nenhum problema encontrado</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>%1 sugestão que alterava a formatação foi deixada de fora.</numerusform>
            <numerusform>%1 sugestões que alteravam a formatação foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>Mais 1 que alterava a formatação foi deixada de fora.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>Mais %1 que alterava a formatação foi deixada de fora.</numerusform>
            <numerusform>Mais %1 que alteravam a formatação foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Write aberto. Digite ou cole um texto e escolha Verificar rascunho.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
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
        <translation>Escolher modelo</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Modelo para %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>As verificações passam a enviar o texto selecionado para %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>Desativar %1</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Para de verificar com %1. A chave continua salva.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Para de verificar com %1.</translation>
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
        <translation>Adiciona uma chave para %1. Também funciona sem ela.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Mostra como conectar %1.</translation>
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
        <translation>Remove a chave salva de %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Entre para usar o Parlavent Engine</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>Usar $%1</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Lida a cada solicitação, nunca copiada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Entre para usar a sua própria chave.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>Não foi possível conectar. Verifique a chave e tente novamente.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Chave de API de %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Cole a sua chave</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Obter uma chave de %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Abre a página de chaves de API de %1 no seu navegador.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>Saiba mais ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>Saiba mais sobre usar a sua própria chave</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Abre a documentação do Parlavent no seu navegador.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>Usar $%1 em vez disso</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Lê %1 a cada solicitação, sem copiar o valor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Pesquisar modelos</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Pesquisar modelos e serviços de IA</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>Editar serviço de IA</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>Adicionar um serviço de IA</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nada corresponde a “%1”</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Com a sua conta do Parlavent</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sessão encerrada</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>não conectado</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>entre para usar</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 está ativo. As verificações agora enviam o texto selecionado para %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 está desativado. As verificações não enviam mais o texto selecionado para %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 conectado.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Salva. Não foi possível verificar a chave com %1.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 desconectado.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 removido.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>Não foi possível alterar %1. Tente novamente.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatível com Anthropic</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatível com OpenAI</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 só é lida por %2. Use outro nome.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 costuma pertencer a outro serviço.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Use um nome terminado em _KEY ou _TOKEN.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>O seu texto e a sua chave vão para %1, neste computador.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>O seu texto e a sua chave vão para %1, na sua rede local.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>O seu texto e a sua chave vão para %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP é só para um serviço neste computador. Use https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Já existe um serviço de IA com este ID. Escolha outro ID.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>Adicionar serviço de IA…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>Serviços de IA</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Verificando com</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Verificando com %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>A sua conta do Parlavent</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Novos rascunhos</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Com o que um rascunho começa. Cada rascunho ainda pode ativá-los ou desativá-los.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Gramática, ortografia e tom, verificados enquanto você digita. Cada verificação gasta créditos.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Prever enquanto você digita</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>As próximas palavras depois do cursor, no Write na web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Seu</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, na sua conta</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent para Chrome e Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Verificação automática em todas as páginas web</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Adicionar ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent na web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Escreva a partir de qualquer computador</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Abrir ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Todas as apps Parlavent</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todas as apps</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, navegadores e a web</translation>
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
        <translation>Tenha o Parlavent em</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Abre no seu navegador padrão.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Área de arrastar do Parlavent</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Resposta · E-mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Aceitar uma palavra</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>Aceitar o restante</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Previsão do Parlavent</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>As previsões estão desativadas neste campo</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Sugestão: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>As previsões estão pausadas aqui até as %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Obrigado. O Parlavent lê cada relato como este.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Os relatos estão pausados no momento.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Limite de relatos atingido por enquanto. Obrigado!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Entre para enviar um relato</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Não foi possível enviar o relato. Verifique a sua conexão e tente mais uma vez.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Relatar um problema em %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Envia %1, %2 e como a verificação automática funciona lá. Nunca o seu texto.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Envia %1 %2, %3 e como a verificação automática funciona lá. Nunca o seu texto.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Obrigado. O Parlavent lê cada relato como este.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Adicione uma observação (opcional)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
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
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Abre um perfil para editar. O perfil padrão é onde as verificações começam.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Novo…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>As verificações começam com este perfil</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Tornar padrão</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Começar cada verificação com este perfil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Contexto de escrita</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Define o tom das sugestões.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Só altera o tom, nunca a gramática ou a ortografia.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Opções de reescrita</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Quantas versões o Reescrever oferece a você.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instruções personalizadas</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Orientam só o tom.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Orientam o tom das sugestões. A verificação gramatical continua a mesma.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Opcional: o seu tom e a sua voz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Meu perfil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (cópia)</translation>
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
        <translation>Verifica o mesmo texto novamente com outro perfil.</translation>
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
        <translation>O AFI está disponível para palavras em inglês. Reproduzir lê em %1.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>Não há AFI registrado para %1. Reproduzir lê mesmo assim.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>Não há AFI registrado para %1. Reproduzir as lê mesmo assim.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Inglês (EUA)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 palavra</numerusform>
            <numerusform>%L1 palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>O AFI está disponível para palavras em inglês.</translation>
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
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Devagar</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Ler em voz alta neste computador</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Voltar ao texto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Não é possível ler a seleção aqui</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Nada para verificar aqui: só números, imagens ou código.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>O seu **assistente de escrita com IA**
Trabalhe melhor. **Faça mais.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Configurar o Parlavent</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Tecnologias assistivas</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>Em %1, ative %2.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>Não foi possível abrir as Configurações. Vá para %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Abre %1 nas Configurações novamente, com o guia.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescrever</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Prever</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Resumir</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Os erros são sublinhados enquanto você digita, em qualquer aplicativo. **Clique no sublinhado e depois em Aceitar.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Selecione um texto em qualquer aplicativo e pressione o seu atalho** para verificar tudo de uma vez. Pressione agora ou clique nas teclas.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Selecione as suas próprias palavras e clique em Reescrever** para dizer de outro jeito.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Selecione um texto que você está lendo e clique em Traduzir.** Qualquer idioma.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>As próximas palavras aparecem depois de uma pausa. **Pressione Tab para uma palavra e Shift-Tab para todas.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Clique no selo na caixa de mensagem de um chat** para se atualizar sobre o que perdeu.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Ainda não aberto</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Ative o Parlavent nos aplicativos de inicialização da sua área de trabalho.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>Não foi possível alterar a entrada de inicialização. Você pode defini-la nos aplicativos de inicialização da sua área de trabalho.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Iniciar o Parlavent automaticamente quando você entrar neste computador.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Quase pronto</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Selecione um texto em qualquer lugar e pressione o seu atalho, e o Parlavent vai verificá-lo para você.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>As verificações precisam de login na sua conta do Parlavent. Entre e depois selecione um texto em qualquer lugar e pressione o seu atalho.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>O login expirou</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Não foi possível entrar</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Não foi possível conectar ao Parlavent. Tente novamente.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Esse código não funcionou. Cole de novo ou recomece.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Abre %1 no seu navegador.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 não compartilha o que você seleciona. Copie e depois cole no Write.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 créditos por dia, compartilhados por todos os seus dispositivos</numerusform>
            <numerusform>%1 créditos por dia, compartilhados por todos os seus dispositivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Ler em</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Ler em: %1</translation>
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
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>Arraste para mover</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzindo com o Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Traduzir novamente com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Arraste para redimensionar. Clique duas vezes para o tamanho normal.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzindo com o Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Copiar · Ler em voz alta</translation>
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
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>Ler o significado em voz alta</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Não foi possível encontrar o significado.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Buscando o significado…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Uma explicação de uma linha</translation>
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
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Recolhido</translation>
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
        <translation>Ler o texto selecionado em voz alta</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>Ler %1 em voz alta</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>“%1” restaurado</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>“%1” já tinha sido excluído definitivamente.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1” não foi restaurado. Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>“%1” não foi excluído. Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>“%1” excluído</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Excluídos recentemente</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>Os rascunhos excluídos no Write ou nos aplicativos ficam aqui por 30 dias e depois são excluídos definitivamente.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Os rascunhos excluídos neste computador ficam aqui por 30 dias e depois são excluídos definitivamente.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>Não foi possível carregar os Excluídos recentemente da sua conta. Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>O título de um rascunho</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>As palavras depois do título</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Nada aqui.</translation>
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
        <translation>Restaurar “%1”</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Excluir agora…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>Excluir agora “%1”…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>Excluir “%1” agora?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>Não será possível restaurá-lo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Excluir agora</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Pressione as novas teclas…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Entre para enviar um relato</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Os relatos precisam de uma conta gratuita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Escolha um motivo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>O que está errado? Opcional</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>O que está errado? Opcional, até 500 caracteres</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Não foi possível enviar o relato. Verifique a sua conexão e tente mais uma vez.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <translation>Substituir seleção</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Deixa esta frase como está e passa para a próxima.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Reescreve a caixa acima, e nada mais.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Relatar…</translation>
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
        <translation>Substituir seleção</translation>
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
        <translation>Esta linha mudou: a correção não se encaixa mais.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>Não foi possível copiar para a área de transferência.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>Não foi possível escrever em %1.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>Não foi possível escrever no aplicativo.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Entrar de novo</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Entrar: é grátis</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>O seu assistente de escrita com IA</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Assinar o Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>Abrir no Write</translation>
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
        <translation>Reescrevendo</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>O texto mudou</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Não copiado</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Não escrito</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Isso pode levar até um minuto</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 não deixa o Parlavent escrever aqui. Copiar coloca o texto na área de transferência.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Este aplicativo não deixa o Parlavent escrever aqui. Copiar coloca o texto na área de transferência.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Editar perfis…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Amigável</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Deixar mais formal</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Agradecido</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Confiante</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Deixar mais suave</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Deixar mais informal</translation>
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
        <translation>Deixar mais seguro</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Em tom de desculpas</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Menos desculpas</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Impaciente</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Deixar mais caloroso</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Frio</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Acusatório</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Decepcionado</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Deixar mais positivo</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 proposta</numerusform>
            <numerusform>%L1 propostas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 sugestão</numerusform>
            <numerusform>%L1 sugestões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 proposta para substituir a seleção inteira, item 1 de %L1. Sugestões prontas</numerusform>
            <numerusform>%L1 propostas para substituir a seleção inteira, item 1 de %L1. Sugestões prontas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 sugestão de frase, item 1 de %L1. Sugestões prontas</numerusform>
            <numerusform>%L1 sugestões de frases, item 1 de %L1. Sugestões prontas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>Resta %L1 proposta</numerusform>
            <numerusform>Restam %L1 propostas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>Resta %L1 sugestão de frase</numerusform>
            <numerusform>Restam %L1 sugestões de frases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>Mais %L1 proposta, %L2 no total</numerusform>
            <numerusform>Mais %L1 propostas, %L2 no total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>Mais %L1 sugestão de frase, %L2 no total</numerusform>
            <numerusform>Mais %L1 sugestões de frases, %L2 no total</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: substituir %2 por %3. Fonte: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Ler a proposta %1 em voz alta</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Ler a frase %1 em voz alta</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Mensagem · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescrever</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Tentar outra</translation>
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
        <translation>Pausar por 1 hora</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Desativar em %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Por 1 hora</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Redefinir a posição</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Pílula de seleção do Parlavent</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Cartão de seleção do Parlavent</translation>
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
        <translation>Abrir o Write</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>Nada estava selecionado.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Entre de novo</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Entre no Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Termine de entrar no seu navegador</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Cole o código do seu navegador</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>O login expirou</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Não foi possível entrar</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>A sua sessão expirou. Nada neste computador foi excluído.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: 1.000 créditos por dia para todos os recursos. Os seus perfis e rascunhos são sincronizados entre os seus dispositivos.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Isto é atualizado quando você terminar.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Entre na página que abriu, depois copie o código dela e cole aqui.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Nada mudou neste computador. Comece de novo quando quiser.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Não foi possível conectar ao Parlavent. Tente novamente.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Esse código não funcionou. Cole de novo ou recomece.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>As alterações se aplicam na hora</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>Vale para a sua próxima verificação</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Funciona em todos os aplicativos</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Vai para as configurações de %1.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>Aguardando o seu navegador</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>A sua sessão expirou</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 créditos por dia.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Isto exclui os seus perfis, rascunhos, chaves e configurações deste computador e reinicia o Parlavent do zero. O que está na sua conta volta quando você entrar de novo.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Algumas alterações não chegaram à sua conta e serão perdidas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 rascunho não chegou à sua conta. Sair da conta o exclui deste computador.</numerusform>
            <numerusform>%1 rascunhos não chegaram à sua conta. Sair da conta os exclui deste computador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>A sincronização do Write está desativada, então o seu %1 rascunho está só neste computador. Sair da conta o exclui.</numerusform>
            <numerusform>A sincronização do Write está desativada, então os seus %1 rascunhos estão só neste computador. Sair da conta os exclui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Sincronizado · agora mesmo</translation>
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
        <translation>Não sincronizado · sem conexão</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Entre de novo para continuar sincronizando</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Não sincronizado · exclua um perfil para sincronizar</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Não sincronizado · tentando de novo em breve</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>As instruções personalizadas de %1 foram cortadas para 200 caracteres, o máximo que uma verificação usa.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Entre para usar as previsões com a sua própria chave.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Cada pausa envia o parágrafo para %1: uma solicitação na sua chave.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Entre para usar as previsões com o Parlavent.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>As próximas palavras aparecem 1 segundo depois que você para de digitar.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Desativadas em %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>até as %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Reescrever e traduzir</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Previsões</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write e perfis</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Você não terá acesso a:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Sair da conta do Parlavent?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>O navegador não abriu. Copie o link e abra-o no seu navegador.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>O navegador não abriu</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de Uso</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Configurações de %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Navegação das configurações</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Conceda o acesso de acessibilidade</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Para que o Parlavent possa ler o texto que você seleciona e escrever no lugar a correção que você aceitar.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Ler o guia ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Ler o guia do acesso de acessibilidade</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Abre a documentação do Parlavent no seu navegador.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Conceder acesso…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Pede à área de trabalho que ative o suporte de acessibilidade, ou abre as configurações dela.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>O acesso está ativado</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>Aguardando você nas Configurações</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Siga o guia na sua tela. Esta página vai perceber.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Mostrar o guia novamente</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>Ainda não funciona? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>Conceder acesso… ativa para você ou abre as Configurações.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Ative %1 lá.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Volte para cá. Esta página percebe sozinha.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>Esta opção é da área de trabalho, não do Parlavent. Você pode desativá-la lá quando quiser.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Voltar</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Veja o que ele faz</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Seis demonstrações curtas com exemplos. Experimente quantas quiser.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>Nada selecionado? As mesmas teclas abrem um novo rascunho.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>O Parlavent fica na bandeja do sistema, lá em cima.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>Experimentar no Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>Menos de um minuto para configurar. Depois ele está lá sempre que você escrever.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>Ainda não funciona?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>A correção mais provável primeiro. Esta página percebe no momento em que o acesso é ativado.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Reabra as configurações de acessibilidade e confira se a opção está ativada.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Abre as configurações de acessibilidade da área de trabalho novamente, com o guia.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Se ainda não funcionar, saia do Parlavent e abra-o novamente.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>Não foi possível abrir as configurações. Abra-as você mesmo e vá para %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Voltar</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Veja o que ele faz</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Etapa atual</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Não concluída</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Feche quando quiser. A bandeja do sistema guarda onde você parou.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Entre no Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 créditos por dia.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Abre o seu navegador.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Não foi possível conectar ao Parlavent. Tente novamente.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>O que você verifica e digita em outros aplicativos é enviado ao Parlavent.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Você entrou</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>O Parlavent não conseguiu passar as verificações para a sua conta.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>De agora em diante, o Parlavent verifica com a sua conta.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Voltar</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>A sua sessão expirou. Entre de novo para usar a sua própria chave.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Entre para usar a sua própria chave</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>O seu assistente de escrita com IA</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>A sua chave fica neste computador. Você pode usá-la de novo quando entrar, de graça.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>A sua sessão expirou. Entre de novo e o Parlavent começa aqui, neste cartão.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Entre e o Parlavent começa aqui.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>A verificação automática encontra erros na hora, em qualquer aplicativo</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Reescreva ou traduza o que você seleciona</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Funciona nos idiomas em que você escreve</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Entrar de novo</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Entrar: é grátis</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Abre %1 no seu navegador.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1.000 créditos por dia.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Parar de ler</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Ler em voz alta</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>Nenhuma voz em %1 neste computador</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, atualização disponível</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, configuração inicial não concluída</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, atualizado para %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Abrir o Parlavent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>Não foi possível ler o seu arquivo de configurações. Ele foi guardado ao lado de %1 para que você possa examiná-lo, e o Parlavent inicia com as configurações padrão.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>Não foi possível ler nem separar o seu arquivo de configurações em %1, então as alterações nas configurações não são mantidas até que ele seja removido.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Não foi possível ler as configurações do Parlavent</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Opção %1 de %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opção %1</translation>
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
        <translation>Proposta para toda a seleção %1 de %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Proposta para toda a seleção %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Os relatos estão pausados no momento.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Você enviou todos os relatos possíveis por enquanto. Obrigado por cada um.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Limite de relatos atingido por enquanto. Obrigado!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Entre para enviar um relato</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Não foi possível enviar o relato. Verifique a sua conexão e tente mais uma vez.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>O que está errado nesta sugestão?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>O que está errado nesta reescrita?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>O que está errado nesta tradução?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>A verificação deixou passar um erro?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>O que deu errado?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>Não era um erro</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>A tradução está errada</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>A reescrita está errada</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>A correção está errada</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Mudou o que eu quis dizer</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Tom ou idioma errado</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Tom errado</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>É ofensivo ou prejudicial</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Outra coisa</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Deixou passar um erro</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>Não fez o que eu pedi</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>Está errado ou inventado</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>Não deveria ter sido recusado</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Envia o seu motivo ao Parlavent com esta pergunta, o seu texto e a resposta. O Parlavent pode lê-los para corrigir o problema.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Envia o seu motivo e a sua pergunta ao Parlavent, mas não o seu texto.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Envia o seu motivo, não o seu texto nem a sua chave.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Envia o seu motivo, não o seu texto. O Parlavent pode ler esta verificação para corrigir o problema.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Relato enviado. Cada relato como este é analisado.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Relato enviado. Relatos como este ajudam a melhorar o Perguntar.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Relato enviado. Cada um é analisado.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Relato enviado. Obrigado!</translation>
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
        <translation>Escolher um motivo o envia.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Desfazer a aceitação de %1 correção</numerusform>
            <numerusform>Desfazer a aceitação de %1 correções</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Voltar ao texto</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Devolver o cursor para onde estava, sem fechar esta revisão</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Devolve o foco ao texto que você selecionou. A revisão continua aberta.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Aceitar (%1)</numerusform>
            <numerusform>Aceitar todas (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceitar todas</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 correção aceita</numerusform>
            <numerusform>%L1 correções aceitas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Anterior ou próximo</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Fechar sugestões</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Não foi possível concluir esta verificação</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>O seu texto</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Algo passou despercebido?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Verificar de novo com</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Copiado: cole sobre “%1”</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 correção aceita</numerusform>
            <numerusform>Correções aceitas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 proposta pronta. Proposta 1 de %1.</numerusform>
            <numerusform>Propostas prontas: %1. Proposta 1 de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 sugestão pronta. Frase 1 de %1.</numerusform>
            <numerusform>Sugestões prontas: %1. Frase 1 de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>1 até agora. Verificando o restante…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Negócios e finanças</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>As mesmas correções com “%1”. Perfis mudam o tom, não a gramática.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Nenhum problema encontrado</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Nenhuma correção para mostrar</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Verificando o restante…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Sugestões prontas</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Verificando de novo com “%1”</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Verificando com %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Verificando a seleção…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 sugestão teria mudado o layout, por isso não é mostrada.</numerusform>
            <numerusform>%1 sugestões teriam mudado o layout, por isso não são mostradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 caractere</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>Mais 1 sugestão teria mudado o layout, por isso não é mostrada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>Mais %1 sugestão teria mudado o layout, por isso não é mostrada.</numerusform>
            <numerusform>Mais %1 sugestões teriam mudado o layout, por isso não são mostradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · isso pode levar até um minuto</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Isso pode levar até um minuto</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>uma tabela</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>uma imagem</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imagens</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Isto tem %1, por isso cada parte é verificada separadamente.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, verificado por %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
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
        <translation>Resumo</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Perfis de escrita</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Cada computador mantém o próprio padrão.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Os seus rascunhos, em todos os seus dispositivos e na web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Desative um para mantê-lo só neste computador.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Soa</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Adequado para %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>Não muito adequado para %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Reescreve o texto em um tom adequado para %1.</translation>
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
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>De: %1. Escolha o idioma do texto</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Para %1. Escolha o idioma para o qual traduzir</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>detectado</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>o seu idioma</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>recente</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Outros idiomas…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Editar perfis…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Não foi possível encontrar o significado.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Traduzir para %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Longo demais para traduzir</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Selecione menos texto.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>“%1” já está em %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Curto demais para ter certeza do idioma.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Entre para traduzir</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>Para qual idioma traduzir os textos em %1?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Escolha uma vez. Depois disso, os outros idiomas serão traduzidos para %1.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>Nenhuma palavra para traduzir</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Selecione algumas palavras.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Muitas traduções neste minuto. Tente novamente em um momento.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Não foi possível conectar ao Parlavent</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Esta tradução não foi enviada. Entre de novo para continuar traduzindo.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Não foi possível concluir esta tradução</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Abreviação de</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Expressão idiomática</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Expressão fixa</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>1 até agora. Traduzindo o restante…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Traduzir de</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Proposta %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Proposta %1 de %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Ler a proposta %1 em voz alta</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Traduzindo</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Dos Serviços</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>O seu texto</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Isto veio pelos Serviços, então nada é escrito de volta. Use Copiar.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>Copiar coloca a tradução na área de transferência.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 não deixa o Parlavent escrever aqui. Copiar coloca o texto na área de transferência.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Este aplicativo não deixa o Parlavent escrever aqui. Copiar coloca o texto na área de transferência.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Escolher um idioma…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Traduzir para %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Assinar o Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Precisa de mais? Fale conosco</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Não é possível ler a seleção aqui</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Copie e depois cole no Write.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Abrir o Write</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Uma página que você está lendo</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Espanhol → Inglês</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Anterior ou próximo</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Verificar de novo com</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Traduzindo com o Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Não foi possível concluir esta tradução</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Escolher um motivo o envia.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Voltar ao texto</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Devolve o foco ao texto que você selecionou. O cartão continua aberto.</translation>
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
        <translation>Traduzir</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Novo rascunho</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Ajuda do Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Sair do Parlavent · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Sair do Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 de 1.000 créditos hoje</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent em todo lugar</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Abre no seu navegador padrão.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Concluir a configuração inicial</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Concluir a configuração inicial, %1 de %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Entrar…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Atualizar o Parlavent…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Concluir a configuração inicial</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Problema com um atalho</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Entrar…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Marcações enquanto você digita</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Pausar por 1 hora</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Verificar seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar seleção</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Novo rascunho</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent para Chrome e Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent na web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Todos os aplicativos do Parlavent</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>Dispensar “Atualizado”</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Ajuda do Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Sair do Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Atualizado para %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Novidades ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Atualizado para %1, Novidades</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Abre o que mudou nesta versão, no registro de alterações do Parlavent, no seu navegador padrão.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Atualizar o Parlavent…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativada</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 não está chegando ao Parlavent…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausada</translation>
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
        <translation>Até as %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Verificar seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar seleção</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Nova mensagem · E-mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Atualizar o Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Esta versão não verifica, reescreve nem traduz mais. Os seus rascunhos e configurações estão seguros.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Atualizar o Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Atualizar o Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>O Parlavent %1 está disponível</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Você tem a %1. O Parlavent baixa a nova versão, verifica e reinicia.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Você tem a %1. Baixe a nova versão na página de download.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir a página de download</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Instalar e reiniciar</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Notas da versão ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Abre o que mudou nesta versão no seu navegador padrão.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Opções de reescrita</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Quantas reescritas mostrar, de 1 a 10.</translation>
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
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Digite ou cole algo…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Fechar mesmo assim</translation>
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
        <translation>Novo rascunho</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>“%1” não foi salvo</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 não foram salvos</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Este computador está sem espaço. Copie o texto antes ou mantenha a janela aberta.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>O Parlavent não conseguiu gravá-lo neste computador. Copie o texto antes ou mantenha a janela aberta.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1” não foi restaurado. Verifique a sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>“%1” foi movido para Excluídos recentemente.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Desfazer a exclusão de “%1”</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>Não foi possível salvar este rascunho: este computador está sem espaço.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>Não foi possível salvar este rascunho.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Ele continua aberto aqui e é salvo quando houver espaço.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Ele continua aberto aqui e é salvo com a sua próxima alteração.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 de %2 caractere</numerusform>
            <numerusform>%1 de %2 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Uma verificação aceita cerca de %1 caracteres.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>Verificar os primeiros %1</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>ou selecione menos</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>ou selecione a parte que quer verificar</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Verificar seleção</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Verificar rascunho</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>Resta %1 de %2 crédito hoje.</numerusform>
            <numerusform>Restam %1 de %2 créditos hoje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Seleção · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Cada parágrafo que você altera é verificado 1 s depois que você para de digitar. Cada solicitação gasta créditos.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>“%1” não foi restaurado: não foi possível gravá-lo neste computador. Tente novamente assim que for possível.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>Não foi possível abrir o rascunho “%1”. Ele continua como está na pasta Drafts.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 rascunho</numerusform>
            <numerusform>%L1 rascunhos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Enquanto você digita</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Verificar de novo com</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Fechar a revisão</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Algo passou despercebido?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1” adicionada ao seu dicionário</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Nada com que verificar ainda</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>Verificando com %1</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 não respondeu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>Verificado em %1 s</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>Aceitar altera só este rascunho. %1 desfaz.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Rascunhos</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Pesquisar rascunhos</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Alterado em dois lugares</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Voltar aos rascunhos</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Excluídos recentemente</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Rascunhos excluídos nos últimos 30 dias. Você pode restaurá-los.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>Na sua conta</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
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
        <translation>Salvando</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Verificação automática</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Novo rascunho</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Novo rascunho (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Excluir rascunho</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>Ativar a verificação automática?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Usar em todos os meus rascunhos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>Falta 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>Falta %1 dia</numerusform>
            <numerusform>Faltam %1 dias</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>“%1” mudou em %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Salvo de %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 rascunho</numerusform>
            <numerusform>%L1 rascunhos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Novo rascunho</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Ler o seu texto em voz alta</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Preciso, formal e cuidadoso com responsabilidades. Aponta rodeios que podem parecer evasivos.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Medicina e saúde</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Preciso e atento às normas. Aponta termos que podem ser mal interpretados em um ambiente clínico.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Tecnologia e engenharia</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Direto e conciso. Termos técnicos não são alterados.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Negócios e finanças</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Profissional e voltado a resultados, com um nível moderado de formalidade.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Marketing e criação</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Persuasivo e envolvente, com uma voz de marca flexível e formalidade descontraída.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Acadêmico e pesquisa</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Formal e cuidadoso com ressalvas. Mantém distinções como “sugere” e “comprova”.</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Atendimento e suporte ao cliente</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Acolhedor e empático. Prefere linguagem simples a jargões.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Informal e pessoal</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Descontraído. Contrações e expressões do dia a dia não são alteradas.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Governo e setor público</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Formal e cuidadoso com políticas. Aponta enquadramentos partidários e tudo o que possa parecer uma posição oficial.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Educação e ensino</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Claro, encorajador e adequado à idade. Prefere frases simples e de apoio.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>RH e gestão de pessoas</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Empático, mas preciso quanto às políticas. Aponta frases arriscadas ou insensíveis sobre desempenho, licenças e conflitos.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Jornalismo e editorial</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>Estilo AP: voz ativa, conciso. Aponta construções passivas e leads enterrados.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Vendas e prospecção</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Assertivo e persuasivo. Aponta rodeios que enfraquecem uma chamada para ação.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consultoria</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Estruturado e no estilo de resumo executivo, com a conclusão primeiro. Aponta raciocínios prolixos.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>ONGs e captação de recursos</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Focado na missão e nos resultados para os financiadores. Aponta afirmações de impacto vagas.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Imobiliário</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Persuasivo, mas factual e atento às divulgações obrigatórias. Aponta afirmações que pareçam garantias.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Hotelaria e turismo</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Acolhedor, sensorial e voltado ao serviço. Aponta frases sem graça ou meramente transacionais.</translation>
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
        <translation>Digite para encontrar uma palavra. Adicionar salva o que você digitou.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Nenhuma correspondência.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Uma só palavra, sem espaços.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Uma só palavra, de até %1 caractere.</numerusform>
            <numerusform>Uma só palavra, de até %1 caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>“%1” já está no seu dicionário.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>O seu dicionário tem %1 palavra. Remova-a para adicionar outra.</numerusform>
            <numerusform>O seu dicionário tem %1 palavras. Remova uma para adicionar outra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Ainda não está na sua conta · sem conexão</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Ainda não está na sua conta · tentando de novo em breve</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1” removida</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>O seu dicionário está cheio. Remova uma palavra para trazer “%1” de volta.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 palavra</numerusform>
            <numerusform>%L1 palavras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Igual à área de trabalho (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>A sua área de trabalho não alterou a entrada de inicialização automática. Você pode defini-la manualmente nas configurações de inicialização da sua área de trabalho.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Iniciar o Parlavent automaticamente quando você entrar.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Reinicie o Parlavent para mudar para %1.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>O Parlavent muda para %1 na próxima vez que abrir.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Um perfil precisa de um nome.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Já existe outro perfil chamado “%1”.</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>As verificações começam com este perfil. Você pode trocar na revisão.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>As verificações começam com %1, o padrão. Você pode trocar na revisão.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>“%1” passa a ser o padrão. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Só os primeiros %1 caracteres são usados.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Até %1 perfil.</numerusform>
            <numerusform>Até %1 perfis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Fazer uma cópia deste perfil</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Criar um perfil com as configurações padrão</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Uma verificação precisa de pelo menos um perfil.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Excluir este perfil</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Verifica o texto que você seleciona, em qualquer aplicativo.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Ao pressionar, verifica</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Traduz o texto que você seleciona. Não usa as suas verificações.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Ao pressionar, traduz</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Mostra como cada palavra soa e a lê em voz alta.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Ao pressionar, lê com</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Pronunciar seleção</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Verificar seleção</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>o padrão dele</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>A sua área de trabalho já usa %1, então ele nunca chega ao Parlavent. Altere nas configurações de teclado da área de trabalho ou grave outro.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 não está no layout de teclado atual, então o Parlavent não pode usá-lo. Volte ao layout anterior, grave outro ou use %2 no menu da bandeja.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>A sua área de trabalho não entregou %1 ao Parlavent; outro aplicativo pode ter se apropriado dele. Grave outro ou use %2 no menu da bandeja.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>A sua área de trabalho já usa %1, então ele nunca chegaria ao Parlavent. Altere nas configurações de teclado da área de trabalho ou pressione outro.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 já é %2. Pressione outro.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Gravando o atalho de %1. Pressione o novo, ou Esc para cancelar.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Atalho de %1, %2. Pressione para gravar um novo.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>qualquer outro → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Uma frase de cada vez</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Restaura os atalhos de Verificar, Traduzir e Pronunciar para %1, T e P.</translation>
    </message>
</context>
</TS>
