<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>새로운 기능 ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>이 버전의 변경 사항을 Parlavent 변경 기록에서 기본 브라우저로 엽니다.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>하고 싶은 말은 이미 알고 있습니다. Parlavent는 그 말을 사용자의 언어로 잘 쓰도록 돕습니다.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>익명 앱 결과 공유</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>앱과 버전별로 자동 검사가 작동하는지 여부입니다. 사용자의 텍스트는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Parlavent의 새 버전을 확인합니다.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>도움말 ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Parlavent 문서를 기본 브라우저로 엽니다.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>피드백 보내기 ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Parlavent 피드백 페이지를 기본 브라우저로 엽니다.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>지원 정보 복사</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Parlavent 버전, Linux, 검사에 사용하는 항목을 복사합니다. 지원팀에 연락할 때 붙여 넣으세요. 아무것도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Parlavent가 기반으로 하는 오픈 소스 프로젝트 목록입니다.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Debian 12, Ubuntu 24.04 또는 X11을 사용하는 이후 버전의 Linux가 필요합니다.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>설정을 여는 중…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>접근성 켜기</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent는 데스크톱의 접근성 기능을 통해 텍스트를 읽습니다. Parlavent가 대신 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>대신 켜기</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>설정에 없나요?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>이미 켜져 있나요?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>직접 켜기</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>일부 데스크톱은 이 스위치를 설정에 두지 않습니다. 터미널에서 다음을 실행하세요:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 뒤로</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>켰는데도 계속 기다리나요?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>데스크톱은 로그인할 때 접근성 기능을 시작합니다.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. 작업을 저장한 다음 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. **Parlavent**를 다시 여세요.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>접근 권한이 켜졌습니다</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Parlavent로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>전에 열어 둔 앱은 다시 시작해야 할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Parlavent 안내</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>접근성 권한이 허용되었습니다. 이제 Parlavent가 다른 앱에서 선택한 텍스트를 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>설정 › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>설정을 열 수 없습니다. %1(으)로 이동하세요.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent가 다른 앱의 텍스트를 검사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>접근 권한을 허용하기 전에는 Parlavent가 다른 앱의 텍스트를 검사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>설정 열기 ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>접근 권한 허용…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>설정에서 %1을(를) 엽니다. 여기서 접근 권한을 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>데스크톱에 접근성 권한을 요청하는 초기 설정 창을 엽니다.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>접근성 권한</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>허용 안 됨</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>로그인 코드</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>코드 붙여 넣기</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent에 연결할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>브라우저가 열립니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>기본 브라우저가 아닌 다른 브라우저에서 쓸 수 있도록 로그인 링크를 복사합니다.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>대신 코드로 로그인</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>브라우저에서 Parlavent로 돌아올 수 없으면, 페이지에 표시되는 코드를 여기에 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>로그아웃…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>오늘의 크레딧</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>구독 관리…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto로 업그레이드 ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>브라우저에서 요금제를 엽니다.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>브라우저에서 업그레이드 페이지를 엽니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>계정, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>계정 설정으로 전환합니다.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Parlavent에 로그인했습니다.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>서드파티 고지</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>이 Parlavent 사본에는 서드파티 고지가 없습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>%1에서 켜기</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent가 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>업데이트를 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>이 Parlavent 사본에는 업데이트 피드가 없습니다. 업데이트는 설치한 곳에서 제공됩니다.</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (빌드 %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>데스크톱 설정을 따르거나 Parlavent를 밝은 테마 또는 어두운 테마로 고정합니다.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>모양: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>자동 검사</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>입력하는 동안 문법, 맞춤법, 어조를 검사합니다. 꺼도 ‘지금 검사’로 검사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>입력 중 예측</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>모든 곳에서 켜기</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>선택한 텍스트의 미니바</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>마우스로 선택한 텍스트 옆에 번역과 소리 내어 읽기를 표시합니다. 누르기 전에는 아무것도 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>주변 문맥 포함</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>정확도를 높이기 위해 문장 전체를 보냅니다.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>웹 페이지의 자동 검사와 미니바는 확장 프로그램으로 제공됩니다.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>확장 프로그램 받기 ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>브라우저에서 Chrome 웹 스토어를 엽니다.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>꺼 둔 앱</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>암호 입력란, 암호 관리자, 코드 편집기, 터미널, 은행 앱에서는 작동하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>설정에서 변경</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>설정 › 앱을 엽니다.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**주변 문맥 켜짐**: 정확도를 높이기 위해 문장 전체를 보냅니다.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**주변 문맥 꺼짐**: 선택한 단어만 보냅니다.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>정확도를 높이기 위해 문장 전체를 보냅니다.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>주변 문맥: 켜짐</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>주변 문맥: 꺼짐</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Parlavent가 도울 수 없는 질문이 너무 많습니다. %n분 후에 다시 시도하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>오늘의 크레딧을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>질문이 잠시 일시 중지되었습니다</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>질문하기에 너무 깁니다</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>텍스트는 %1자 미만, 질문은 %2자 미만으로 해 주세요.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>이번 1분 동안 질문이 너무 많습니다</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>잠시 기다린 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent가 다른 요청을 처리하는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Parlavent에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>크레딧은 차감되지 않았습니다. 연결을 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>이 질문에 답변할 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>크레딧은 차감되지 않았습니다.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent가 도울 수 없는 요청입니다.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>질문은 이 채팅에 대해 답합니다. 오간 말, 결정된 사항, 요청받은 내용 등 무엇이든 물어보세요.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>질문은 선택한 내용에 대해 답합니다. 무슨 내용인지, 무슨 뜻인지, 예시 등 무엇이든 물어보세요.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>질문은 사용자의 텍스트를 다룹니다. 쓰기, 고치기, 설명하기를 요청하세요.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>질문한 뒤 텍스트가 바뀌었습니다. 답변을 복사하거나 다시 질문하세요.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>이 앱은 Parlavent의 글을 받지 않습니다. 복사한 다음 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>답변. %1</translation>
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
        <translation>질문. 답변을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>아래에 삽입 · 바꾸기</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>이 답변을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>질문이 바뀌었습니다. Enter를 누르면 답변합니다.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>텍스트 바꾸기</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>아래에 삽입</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>답변을 텍스트 아래에 삽입</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>답변 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>보고…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto로 업그레이드 ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>더 필요하신가요? 문의하기</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>답장 쓰기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>이어 쓰기</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>쉽게 설명</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>예시 들기</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>이 채팅 요약</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>선택한 메시지에 답장</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>텍스트가 끝나는 곳에서 이어 씁니다</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>요점과 사용자에게 요청하는 내용</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>읽어 볼 요점</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>쉬운 말로 풀이한 핵심</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>이해를 돕는 실제 예시</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>보고…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>쉽게 설명</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>예시 들기</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>답장 쓰기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>이어 쓰기</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>이 채팅에 대해 질문…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>다른 질문…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>선택한 내용에 대해 질문…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>텍스트에 대해 AI에게 무엇이든 요청…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>이 채팅에 대해 질문</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>선택 영역에 대해 질문</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>텍스트에 대해 질문</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>브라우저에서 로그인을 완료하세요</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>로그인하면 이 페이지가 다음으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>기본 브라우저가 아닌 다른 브라우저에서 쓸 수 있도록 로그인 링크를 복사합니다.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>대신 코드로 로그인</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>브라우저에서 Parlavent로 돌아올 수 없으면, 페이지에 표시되는 코드를 여기에 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>브라우저의 코드 붙여 넣기</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>열린 페이지에서 로그인한 다음, 코드를 복사해 여기에 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>로그인 코드</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>코드 붙여 넣기</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>이 컴퓨터에서는 아무것도 바뀌지 않았습니다. 준비되면 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>브라우저가 열리지 않았습니다. 링크를 복사해 브라우저에서 여세요.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>입력하면서 검사할까요?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>자동 검사가 켜져 있습니다</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>입력하는 동안 이런 수정 사항을 받아 보세요.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>입력하는 동안 수정 사항을 받아 보세요.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>검사할 때마다 크레딧이 사용됩니다.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>트레이에서 언제든지 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>%1로 된 이 단락은 아직 검사하지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>이 단락의 언어를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1은(는) 아직 입력 중 검사를 지원하지 않습니다. 선택한 다음 검사 단축키를 누르세요.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>이 언어는 아직 입력 중 검사를 지원하지 않습니다. 선택한 다음 검사 단축키를 누르세요.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>이 언어는 아직 입력 중 검사를 지원하지 않습니다. ‘지금 검사’나 단축키를 사용하세요.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>%1에서 끄기</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1에서</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>이 채팅 요약</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 검사</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1시간 동안 일시 중지</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1시간 동안</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>예측 끄기</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>이 입력란에서</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>위치 초기화</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>문제 보고…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>계속해서 로그인</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>이제 %1이(가) 기본값입니다</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>동의를 저장할 수 없어 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>읽을 범위</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>요약 방식</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (기본값)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>“%1”을(를) 기본값으로 설정</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>요약 언어</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>읽지 않은 메시지부터</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>내 마지막 메시지부터</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>최근 %1개</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>주제별</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>핵심</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>누가 무슨 말을 했는지</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>화면에 보이는 것</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>읽지 않은 메시지 구분선 없음</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>그 뒤에 메시지 없음</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>화면에 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>메시지 %2개 중 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>메시지 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>메시지 %1개는 한 번에 요약할 수 있는 양보다 많습니다. %3부터 최근 %2개를 요약했습니다: “%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>요약 기능은 %1의 화면에 보이는 메시지를 보낸 사람의 이름과 함께, 사용자의 키로 %2에 보냅니다.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>요약 기능은 %1의 화면에 보이는 메시지를 보낸 사람의 이름과 함께 Parlavent AI로 보내 요약을 작성합니다.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>이 채팅 요약</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>읽을 범위: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>더 읽으려면 채팅을 위로 스크롤하세요</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>다른 언어로 요약</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>요약 방식: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>첫 채팅 요약 전에</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>요약을 위해 채팅 메시지를 공유하는 데 동의합니다.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>동의를 저장할 수 없어 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>여기에는 읽을 메시지가 없습니다</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>메시지를 선택한 다음 질문 › 요약을 사용하세요.</translation>
    </message>
    <message>
        <source>Chat: %1</source>
        <translation>채팅: %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Couldn’t tell who wrote each message</source>
        <translation>메시지마다 누가 썼는지 알 수 없습니다</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>아직 요약하기에는 너무 적습니다. 메시지를 선택하고 질문하세요.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>검사</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent 업데이트</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>%1에 보낸 요청이 너무 많습니다. 잠시 기다린 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1이(가) 혼잡합니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1이(가) 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1이(가) 키를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>%1 크레딧이 모두 소진되었습니다</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1은(는) 이 모델을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>%1에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>이 텍스트는 검사하지 않았습니다</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>AI 서비스 설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>설정 › 모델에서 설정하세요.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>설정 › 모델에서 다시 추가하세요.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>크레딧을 추가한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>설정 › 모델에서 다른 항목을 선택하세요.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1이(가) 검사를 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>자동 검사가 어느 앱에서든 실수를 바로 찾아냅니다</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>선택한 텍스트를 다시 쓰거나 번역하세요</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>사용자가 쓰는 언어에서 작동합니다</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>검사는 최대 약 %1자까지 가능합니다. 전체를 검사하려면 글쓰기에서 여세요.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>약 %1자까지 선택하세요.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>크레딧이 돌아오는 내일까지 자동 검사가 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>크레딧이 돌아오는 %1까지 자동 검사가 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>오늘의 크레딧 %1을(를) 모두 사용했습니다.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>오늘의 크레딧을 모두 사용했습니다.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>%1에 다시 채워집니다.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>내일 다시 채워집니다.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>로그인이 만료되었습니다. 다시 로그인하면 Parlavent가 이 카드에서 시작합니다.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>로그인하면 Parlavent가 여기서 시작합니다.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>내 키</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>키 없음</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1이(가) 키를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1이(가) 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1은(는) 이 모델을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>이 검사를 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Parlavent로 검사하려면 로그인하세요</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>무료이며, 하루 1,000크레딧을 제공합니다.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>자신의 키를 사용하려면 로그인하세요</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>키는 이 컴퓨터에 그대로 남아 있습니다. 로그인하면 무료로 다시 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>로그인이 만료되었습니다. 자신의 키를 사용하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>이 컴퓨터의 로그인이 만료되었습니다</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>이 검사는 전송되지 않았습니다. Parlavent로 계속 검사하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>오늘의 크레딧을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent가 다른 요청을 처리하는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>검사하기에 너무 깁니다</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>한 번에 검사하기에 너무 깁니다</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>이 텍스트는 검사하지 않았습니다</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>AI 서비스 설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>아무것도 전송되지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent 업데이트</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>이 버전은 더 이상 검사, 다시 쓰기, 번역을 할 수 없습니다. 초안과 설정은 안전합니다.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent 업데이트…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>설정 › 모델에서 다시 추가하세요.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>설정 › 모델에서 설정하세요.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>설정 › 모델에서 다른 항목을 선택하세요.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>크레딧을 추가한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>보안 입력이 켜져 있는 동안 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>AI 글쓰기 도우미</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 하루 1,000크레딧.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>크레딧은 Parlavent AI가 읽고 쓰는 양에 따라 사용됩니다. 한 문장 검사에는 몇 크레딧, 긴 번역에는 많은 크레딧이 듭니다.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>계정이 있으면 무료입니다.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>AI 서비스의 세부 정보와 주소를 확인하세요: HTTPS, 또는 이 컴퓨터라면 HTTP.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>하루 %Ln크레딧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>오늘 %Ln크레딧 중 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>매일 초기화</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>%1에 초기화</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>로그아웃됨</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>로그인이 만료되었습니다</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Parlavent로 계속 검사하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, 로그아웃됨. %1. %2</translation>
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
        <translation>브라우저에서 %1을(를) 엽니다.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>키 없음</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent는 누를 때마다 선택 영역을 복사한 다음 클립보드를 원래대로 되돌립니다.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>OpenAI 또는 Anthropic 호환 서비스(HTTPS 사용, 또는 이 컴퓨터의 HTTP 사용, 예: Ollama).</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>API 루트</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>주소를 바꾸면 저장된 키가 지워집니다. 저장한 후 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>키 헤더</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>모델 — 한 줄에 하나씩 id | 이름</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>환경 변수(선택 사항)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>추가 헤더</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>이름: 값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>AI 서비스 제거…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1을(를) 제거할까요?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>세부 정보와 저장된 키가 이 컴퓨터에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>내 게이트웨이</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>%1 작동 방식 보기</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1/1: %2을(를) %3(으)로 바꾸기</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>맞춤법</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>문법</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>수정 사항 %1 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>발음</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>미국 영어</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>천천히</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>제안 닫기</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>소리 내어 읽기</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>의미</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>의미를 찾는 중…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>제안 닫기</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>내 텍스트</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>원본 언어:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (감지됨)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>번역할 언어:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>내 텍스트 · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>원문 · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>“%1”을(를) 사전에 추가</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1”을(를) 사전에 추가했습니다</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>%1 추가 실행 취소</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>사전에 단어가 %1개 있습니다. 설정에서 하나를 제거하세요.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>%1 제거 실행 취소</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>내 사전</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>자동 검사는 모든 기기에서 이 단어들을 건너뜁니다.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>단어 추가 또는 찾기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>아직 단어가 없습니다.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>원본 언어:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>번역할 언어:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent는 암호 입력란을 절대 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent는 %1을(를) 절대 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>글쓰기</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>Windows PC</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>다른 Linux 컴퓨터</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>%1의 선택 영역을 읽을 수 없습니다. 대신 여기에 입력하거나 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>선택 영역을 읽을 수 없습니다. 대신 여기에 입력하거나 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>여기에 붙여 넣은 다음 %1을(를) 누르면 번역합니다.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>%2에 %1의 변경 사항으로 업데이트됨</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>선택된 항목이 없습니다. 대신 여기에 입력하거나 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent는 자신의 창은 읽지 않습니다. 대신 여기에 입력하거나 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>초안에는 최대 100,000자까지 들어갑니다. 나머지는 붙여 넣지 않았습니다.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>초안에는 최대 100,000자까지 들어갑니다. 계속 입력하려면 텍스트를 일부 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto로 업그레이드 ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>브라우저에서 요금 페이지를 엽니다.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>다른 앱에 접근할 수 없습니다</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>여기서는 여전히 텍스트를 검사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>접근 권한 허용…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>데스크톱에 접근성 권한을 요청하는 초기 설정 창을 엽니다.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>다른 부분이 강조 표시됩니다. 선택하기 전에는 아무것도 사라지지 않습니다.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>아직 계정에 없음</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>‘둘 다 유지’를 선택하면 내 버전이 새 초안으로 저장됩니다.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>저장된 사본 사용</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>내 버전 유지</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>둘 다 유지</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>텍스트를 입력하거나 붙여 넣은 다음 ‘초안 검사’를 선택하세요. Ctrl+Enter를 누르면 텍스트를 벗어나지 않고 검사합니다.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Parlavent가 선택한 텍스트에 사용하는 것과 같은 검사를 실행합니다.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>초안 검사, 사용할 수 없음</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>초안 검사</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>아직 검사할 내용이 없음</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>초안 복사</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>초안 전체를 복사합니다.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>새 초안</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (내 사본)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>이 이미지는 10MB를 넘습니다.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>지금은 이미지를 추가할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>이미지가 Free의 %1을(를) 모두 사용하고 있습니다. 일부를 삭제하거나 Velto로 업그레이드하세요.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>이미지가 공간을 모두 사용하고 있습니다. 더 추가하려면 일부를 삭제하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>이미지 %n개가 아직 계정에 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>이 컴퓨터에만 보관됨: 다른 계정으로 로그인한 동안 작성됨</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>두 곳에서 변경됨</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>동기화하기에 너무 깁니다(%2자 중 %1자)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>아직 계정에 없음 · 곧 다시 시도</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>아직 계정에 없음 · 오프라인</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>이미지를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>업로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>이미지를 불러오지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>이미지 %n개를 붙여 넣을 수 없습니다. 이미지만 따로 복사한 다음 여기에 붙여 넣으세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>이 이미지는 10MB를 넘습니다.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>초안에는 이미지를 최대 50개까지 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>지금은 이미지를 추가할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>선택 영역 발음</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>선택 영역 검사</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>아무 앱에서나 텍스트를 선택합니다.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>시스템 트레이에서 %1을(를) 선택합니다.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>%1을(를) 누릅니다.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>데모: 입력하다 멈추면 커서 뒤에 다음 단어가 파란색으로 나타납니다. Tab은 한 단어, Shift+Tab은 나머지를 받아들이고, 계속 입력하면 무시됩니다.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>입력한 다음 스페이스 뒤에서 잠시 멈춥니다.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>커서 뒤에 다음 단어가 파란색으로 나타납니다.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab을 누르면 한 단어를 받아들입니다.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Shift+Tab을 누르면 나머지를 받아들입니다. 무시하려면 계속 입력하세요.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>데모: 입력하다 멈추면 실수에 밑줄이 그어집니다. 밑줄을 클릭하면 수정 사항이 표시되고, ‘적용’을 누르면 반영됩니다.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>평소처럼 입력합니다.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>잠시 멈추면 Parlavent가 단락을 검사합니다.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>밑줄을 클릭해 수정 사항을 확인한 다음 ‘적용’을 누릅니다.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>데모: 마우스로 텍스트를 선택하면 옆에 미니바가 나타납니다. ‘번역’은 번역을 보여 주고, 스피커는 텍스트를 소리 내어 읽습니다.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>‘번역’을 누르거나, %1을(를) 누르면 소리 내어 읽어 줍니다.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>마우스로 텍스트를 선택합니다.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>옆에 미니바가 나타납니다.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>데모: 메시지 속 단어의 일반적인 의미가 먼저 나오고, 이어서 그 문장에서의 의미가 나옵니다.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>읽고 있는 단어를 선택합니다.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>단어만으로는 가장 흔한 의미가 나옵니다.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>주변 문맥을 켜면 그 문장도 함께 보냅니다.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>이제 여기서의 의미가 나옵니다.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>변경 사항마다 적용하거나 건너뜁니다.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>데모: 텍스트를 선택하고 시스템 트레이에서 %1을(를) 선택한 다음, 변경 사항마다 적용하거나 건너뜁니다.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>데모: 텍스트를 선택하고 %1을(를) 누른 다음, 변경 사항마다 적용하거나 건너뜁니다.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>번역을 고르면 선택 영역을 대체합니다.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>데모: 텍스트를 선택하고 시스템 트레이에서 %1을(를) 선택한 다음, 번역을 골라 대체합니다.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>데모: 텍스트를 선택하고 %1을(를) 누른 다음, 번역을 골라 대체합니다.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>데모: 단어를 선택하고 시스템 트레이에서 %1을(를) 선택하면 각 단어의 발음을 볼 수 있습니다. ‘재생’을 누르면 소리 내어 읽습니다.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>데모: 단어를 선택하고 %1을(를) 누르면 각 단어의 발음을 볼 수 있습니다. ‘재생’을 누르면 소리 내어 읽습니다.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>단어를 선택합니다.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>각 단어의 발음을 확인하고 ‘재생’을 눌러 들어 봅니다.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>단어 %L1개</numerusform>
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
        <translation>H%1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>레벨 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>글머리 기호 목록</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>번호 매기기 목록</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>체크리스트</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>제목 %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Parlavent의 메뉴와 창에만 적용됩니다. 어느 쪽이든 사용자가 쓰는 모든 언어를 검사합니다.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>시작할 때 실행</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>업데이트가 준비되면 Parlavent가 알려 줍니다. 설치 시점은 직접 선택합니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>프로필에서 변경 ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>새 단축키를 기록하는 동안</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc를 누르면 취소됩니다. 데스크톱이 이미 사용하는 키는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>키 없이 같은 동작</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>트레이 메뉴</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>선택 영역 검사, 번역, 발음.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>글쓰기</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>아무것도 선택하지 않았을 때 열립니다.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>기본값: Ctrl+Shift+Super+D, T, P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>내 텍스트</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>선택한 텍스트 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>%1의 Parlavent: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>%1의 Parlavent</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, 검사 중</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent는 %1의 텍스트에 밑줄을 그을 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, 제안 %L1개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>이전 또는 다음</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent가 아직 이 앱을 테스트하지 않았습니다</translation>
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
        <translation>어조</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>맞춤법</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>문법</translation>
    </message>
</context>
<context>
    <name>InlineIssue</name>
    <message>
        <source>Tone</source>
        <translation>어조</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>맞춤법</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>문법</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>이전 또는 다음 밑줄</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>이 부분을 그대로 두고 다음으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>보고…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1개 모두 적용</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>수정 사항 %1개 적용 실행 취소</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: “%2”을(를) “%3”(으)로</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2/%3: %4을(를) %5(으)로 바꾸기</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>텍스트가 바뀌어 수정 사항이 더 이상 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>수정 사항 %1 소리 내어 읽기</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>이 메시지에 %L1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>수정 사항 %L1개 적용됨</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (변경 전: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>모두 적용</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Parlavent 밑줄</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Parlavent 배지</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Parlavent 다시 쓰기 미니바</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>선택 영역에 대해 AI에게 질문</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>선택 영역 다시 쓰기</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>읽기 중지</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>선택 영역 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>선택 영역 바꾸기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>보고…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>원본 언어: %1. 텍스트의 언어를 선택하세요</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>번역할 언어: %1. 번역할 언어를 선택하세요</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>감지됨</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>From</source>
        <translation>원본 언어</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>다른 언어</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>이 검사를 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>이 번역을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>지금까지 1개. 나머지를 검사하는 중…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>지금까지 1개. 나머지를 번역하는 중…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>나머지를 번역하는 중…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>나머지를 검사하는 중…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent로 번역하는 중</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>%1(으)로 다시 쓰는 중…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>다시 쓰는 중…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>후보 %1 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>선택 영역 바꾸기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>소리 내어 읽기</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>후보 %L1개</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>나머지를 번역하는 중… 최대 1분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>나머지를 검사하는 중… 최대 1분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Parlavent로 번역하는 중. 최대 1분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>%1(으)로 다시 쓰는 중… 최대 1분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>다시 쓰는 중… 최대 1분 정도 걸릴 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>이전 또는 다음</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>다른 모델로 다시 번역</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>다른 모델로 다시 쓰기</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>선택됨: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>펼침</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>선택한 텍스트 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>이 번역을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>이 검사를 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>다른 표현이 돌아오지 않았습니다.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto로 업그레이드 ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>더 필요하신가요? 문의하기</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>브라우저에서 업그레이드 페이지를 엽니다.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>메일 앱에서 Parlavent 지원팀에 보낼 이메일을 작성합니다.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent 업데이트</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>스페이스</translation>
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
        <translation>언어 검색</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>“%1”과(와) 일치하는 언어가 없습니다.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>이제 이 컴퓨터에 로그인하면 Parlavent가 자동으로 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>제안 준비됨</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>%1(으)로 검사 중</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>텍스트를 검사하는 중…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>표시할 수정 사항 없음</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>문제를 찾지 못했습니다</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>서식을 바꾸는 제안 %1개를 제외했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>서식을 바꾸는 1개를 더 제외했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>서식을 바꾸는 %1개를 더 제외했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>글쓰기를 열었습니다. 텍스트를 입력하거나 붙여 넣은 다음 ‘초안 검사’를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>그래도 종료</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>사용 중</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>편집…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 편집</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>%1 모델</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>%1 활성화</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>이후 검사에서 선택한 텍스트를 %1(으)로 보냅니다.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>%1 비활성화</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>%1(으)로 검사하는 것을 중지합니다. 키는 저장된 채로 남습니다.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>%1(으)로 검사하는 것을 중지합니다.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>설정하기…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>%1 설정하기</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>%1의 키를 추가합니다. 키 없이도 작동합니다.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>%1에 연결하는 방법을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 연결 해제</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>%1에 저장된 키를 제거합니다.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Parlavent Engine을 사용하려면 로그인하세요</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>$%1 사용</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>요청할 때마다 읽으며 복사하지 않음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>자신의 키를 사용하려면 로그인하세요.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>연결할 수 없습니다. 키를 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1 API 키</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>키 붙여 넣기</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>%1에서 키 받기 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>브라우저에서 %1의 API 키 페이지를 엽니다.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>자세히 알아보기 ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>자신의 키에 대해 자세히 알아보기</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>브라우저에서 Parlavent 문서를 엽니다.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>대신 $%1 사용</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>요청할 때마다 %1을(를) 읽으며 값은 복사하지 않습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>모델 검색</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>모델 및 AI 서비스 검색</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>AI 서비스 편집</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>AI 서비스 추가</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>“%1”과(와) 일치하는 항목 없음</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Parlavent 계정으로</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>로그아웃됨</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>로그인하여 사용</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1이(가) 활성화되었습니다. 이제 검사에서 선택한 텍스트를 %1(으)로 보냅니다.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1이(가) 비활성화되었습니다. 이제 검사에서 선택한 텍스트를 %1(으)로 보내지 않습니다.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1에 연결했습니다.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>저장했습니다. %1(으)로 키를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 연결을 해제했습니다.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1을(를) 제거했습니다.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>%1을(를) 변경할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Anthropic 호환</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>OpenAI 호환</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1은(는) %2만 읽습니다. 다른 이름을 사용하세요.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1은(는) 보통 다른 서비스에 속합니다.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>_KEY 또는 _TOKEN으로 끝나는 이름을 사용하세요.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>텍스트와 키가 이 컴퓨터의 %1(으)로 전송됩니다.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>텍스트와 키가 로컬 네트워크의 %1(으)로 전송됩니다.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>텍스트와 키가 %1(으)로 전송됩니다.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP는 이 컴퓨터의 서비스에만 사용할 수 있습니다. https://를 사용하세요.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>이 ID를 가진 AI 서비스가 이미 있습니다. 다른 ID를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>AI 서비스 추가…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>AI 서비스</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>검사에 사용</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>%1, %2(으)로 검사 중</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>내 Parlavent 계정</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>새 초안</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>초안이 시작할 때의 설정입니다. 초안마다 켜거나 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>자동 검사</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>입력하는 동안 문법, 맞춤법, 어조를 검사합니다. 검사할 때마다 크레딧이 사용됩니다.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>입력 중 예측</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>웹의 글쓰기에서 커서 뒤에 다음 단어를 보여 줍니다.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ 사용 중</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, 내 계정으로</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Chrome 및 Edge용 Parlavent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>모든 웹 페이지에서 자동 검사</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>추가 ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>웹용 Parlavent</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>어느 컴퓨터에서나 글쓰기</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>열기 ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>모든 Parlavent 앱</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>모든 앱</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, 브라우저와 웹</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>모두 보기 ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Parlavent 받기</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>기본 브라우저에서 열립니다.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Parlavent 끌기 영역</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>답장 · 메일</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>한 단어 받기</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>나머지 받기</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Parlavent 예측</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>이 입력란에서는 예측이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>제안: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>이곳의 예측이 일시 중지되었습니다. 다시 시작: %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>감사합니다. Parlavent는 이런 보고를 모두 읽습니다.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>지금은 보고가 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>지금은 보고 한도에 도달했습니다. 감사합니다!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>보고를 보내려면 로그인하세요</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>보고를 보낼 수 없습니다. 연결을 확인한 다음 한 번 더 시도하세요.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>%1의 문제 보고</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>%1, %2, 그리고 그곳에서 자동 검사가 작동하는 방식을 보냅니다. 사용자의 텍스트는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>%1 %2, %3, 그리고 그곳에서 자동 검사가 작동하는 방식을 보냅니다. 사용자의 텍스트는 보내지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>감사합니다. Parlavent는 이런 보고를 모두 읽습니다.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>메모 추가(선택 사항)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>편집할 프로필을 엽니다. 검사는 기본 프로필로 시작합니다.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>새로 만들기…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>검사가 이 프로필로 시작합니다</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>모든 검사를 이 프로필로 시작</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>글쓰기 상황</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>제안의 어조를 설정합니다.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>어조만 바꾸며, 문법이나 맞춤법은 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>다시 쓰기 후보 수</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>다시 쓰기가 제시하는 버전의 수입니다.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>사용자 지정 지침</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>어조에만 반영됩니다.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>제안의 어조에 반영됩니다. 문법 검사는 그대로입니다.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>선택 사항: 나의 어조와 문체</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 사본</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>프로필: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>같은 텍스트를 다른 프로필로 다시 검사합니다.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>경량</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>IPA는 영어 단어에 제공됩니다. ‘재생’은 %1(으)로 읽습니다.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>%1의 IPA 정보가 없습니다. ‘재생’으로 읽을 수는 있습니다.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>%1의 IPA 정보가 없습니다. ‘재생’으로 읽을 수는 있습니다.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>미국 영어</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>단어 %L1개</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>IPA는 영어 단어에 제공됩니다.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a word the note names, in the language&apos;s quotation marks</comment>
        <translation>‘%1’</translation>
    </message>
</context>
<context>
    <name>PronounceView</name>
    <message>
        <source>Pronounce</source>
        <translation>발음</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>천천히</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>이 컴퓨터에서 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>텍스트로 돌아가기</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>여기서는 선택 영역을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>검사할 내용이 없습니다: 숫자, 이미지, 코드뿐입니다.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>나의 **AI 글쓰기 도우미**
더 똑똑하게. **더 많이 해내세요.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Parlavent 초기 설정</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>보조 기술</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>%1에서 %2을(를) 켜세요.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>설정을 열 수 없습니다. %1(으)로 이동하세요.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>안내와 함께 설정에서 %1을(를) 다시 엽니다.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>자동 검사</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>예측</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>어느 앱에서든 입력하는 동안 실수에 밑줄이 그어집니다. **밑줄을 클릭한 다음 ‘적용’을 누르세요.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**아무 앱에서나 텍스트를 선택하고 단축키를 누르면** 전체를 한 번에 검사합니다. 지금 누르거나 키를 클릭하세요.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**직접 쓴 글을 선택하고 ‘다시 쓰기’를 클릭하면** 다른 표현을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**읽고 있는 텍스트를 선택하고 ‘번역’을 클릭하세요.** 어떤 언어든 됩니다.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>잠시 멈추면 다음 단어가 나타납니다. **Tab은 한 단어, Shift+Tab은 전체를 받아들입니다.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**채팅 메시지 입력란의 배지를 클릭하면** 놓친 내용을 따라잡을 수 있습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>아직 열지 않음</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>데스크톱의 시작 프로그램에서 Parlavent를 켜세요.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>시작 항목을 변경할 수 없습니다. 데스크톱의 시작 프로그램에서 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>이 컴퓨터에 로그인하면 Parlavent를 자동으로 시작합니다.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>모든 준비가 끝났습니다</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>거의 다 되었습니다</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>어디서든 텍스트를 선택하고 단축키를 누르면 Parlavent가 검사해 줍니다.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>검사하려면 Parlavent 계정에 로그인해야 합니다. 로그인한 다음, 어디서든 텍스트를 선택하고 단축키를 누르세요.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>로그인 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>로그인할 수 없습니다</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent에 연결할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>그 코드는 작동하지 않았습니다. 다시 붙여 넣거나 처음부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>브라우저에서 %1을(를) 엽니다.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1은(는) 선택한 내용을 공유하지 않습니다. 복사한 다음 글쓰기에 붙여 넣으세요.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 크레딧/일, 모든 기기에서 공유</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>읽을 언어</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>읽을 언어: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>소리 내어 읽기</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>보고…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>끌어서 이동</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent로 번역하는 중</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>다른 모델로 다시 번역</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>끌어서 크기를 조절합니다. 두 번 클릭하면 기본 크기로 돌아갑니다.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent로 번역하는 중</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>복사 · 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>의미</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>펼침</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>의미 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>예문</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>의미를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>의미를 찾는 중…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>한 줄 설명</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>원문: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>펼침</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>원문 · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>선택한 텍스트 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>%1 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>“%1”을(를) 복원했습니다</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>“%1”은(는) 이미 영구적으로 삭제되었습니다.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1”을(를) 복원하지 못했습니다. 연결을 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>“%1”을(를) 삭제하지 못했습니다. 연결을 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>“%1”을(를) 삭제했습니다</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>최근 삭제된 항목</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>글쓰기나 앱에서 삭제한 초안은 30일 동안 여기에 보관된 뒤 영구적으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>이 컴퓨터에서 삭제한 초안은 30일 동안 여기에 보관된 뒤 영구적으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>계정의 최근 삭제된 항목을 불러오지 못했습니다. 연결을 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>초안 제목</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>제목 다음의 본문</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>여기에는 아무것도 없습니다.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>“%1” 복원</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>지금 삭제…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>“%1” 지금 삭제…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>“%1”을(를) 지금 삭제할까요?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>지금 삭제</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>새 키를 누르세요…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>보고를 보내려면 로그인하세요</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>보고하려면 무료 계정이 필요합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>이유 선택</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>무엇이 문제인가요? (선택 사항)</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>무엇이 문제인가요? (선택 사항, 최대 500자)</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>보고를 보낼 수 없습니다. 연결을 확인한 다음 한 번 더 시도하세요.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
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
        <translation>선택 영역 바꾸기</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>다시 검사</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>이 문장을 그대로 두고 다음 문장으로 넘어갑니다.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>위의 상자만 다시 쓰며, 다른 곳은 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>보고…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (변경 전: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>선택 영역 바꾸기</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>출처 %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>이 줄이 바뀌어 수정 사항이 더 이상 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>클립보드에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>앱에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>다시 로그인</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>로그인 — 무료입니다</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>AI 글쓰기 도우미</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto로 업그레이드 ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>글쓰기에서 열기</translation>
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
        <translation>다시 쓰는 중</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>텍스트가 바뀜</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>복사되지 않음</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>쓰지 못함</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>최대 1분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1에서는 Parlavent가 여기에 쓸 수 없습니다. ‘복사’를 누르면 클립보드에 들어갑니다.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>이 앱에서는 Parlavent가 여기에 쓸 수 없습니다. ‘복사’를 누르면 클립보드에 들어갑니다.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>프로필 편집…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>친근한</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>더 격식 있게</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>감사하는</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>자신감 있는</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>더 부드럽게</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>직설적인</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>격식 있는</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>더 편하게</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>편안한</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>자신 없는</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>더 확신 있게</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>사과하는</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>사과를 줄여서</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>조급한</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>더 따뜻하게</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>차가운</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>비난하는</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>실망한</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>더 긍정적으로</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>안 %L1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>제안 %L1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>선택 영역 전체를 바꿀 안 %L1개, %L1개 중 1번째 항목. 제안 준비됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>문장 제안 %L1개, %L1개 중 1번째 항목. 제안 준비됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>남은 안 %L1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>남은 문장 제안 %L1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>안 %L1개 더, 총 %L2개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>문장 제안 %L1개 더, 총 %L2개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: %2을(를) %3(으)로 바꾸기. 출처: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>안 %1 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>문장 %1 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>메시지 · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>다른 안 보기</translation>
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
        <translation>1시간 동안 일시 중지</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>%1에서 끄기</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1시간 동안</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>위치 초기화</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Parlavent 선택 미니바</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Parlavent 선택 카드</translation>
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
        <translation>글쓰기 열기</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>선택된 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>다시 로그인</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Parlavent에 로그인</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>브라우저에서 로그인을 완료하세요</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>브라우저의 코드 붙여 넣기</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>로그인 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>로그인할 수 없습니다</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>로그인이 만료되었습니다. 이 컴퓨터에서는 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: 모든 기능에 하루 1,000크레딧. 프로필과 초안이 모든 기기에서 동기화됩니다.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>완료하면 업데이트됩니다.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>열린 페이지에서 로그인한 다음, 코드를 복사해 여기에 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>이 컴퓨터에서는 아무것도 바뀌지 않았습니다. 준비되면 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent에 연결할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>그 코드는 작동하지 않았습니다. 다시 붙여 넣거나 처음부터 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>변경 사항이 바로 적용됩니다</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>다음 검사부터 적용됩니다</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>모든 앱에서 작동합니다</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>%1 설정으로 전환합니다.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>브라우저를 기다리는 중</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>로그인이 만료되었습니다</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 하루 1,000크레딧.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>이 컴퓨터에서 프로필, 초안, 키, 설정을 삭제하고 Parlavent를 처음 상태로 시작합니다. 계정에 있는 내용은 다시 로그인하면 돌아옵니다.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>일부 변경 사항이 계정에 반영되지 않아 사라집니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>초안 %1개가 계정에 반영되지 않았습니다. 로그아웃하면 이 컴퓨터에서 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>글쓰기 동기화가 꺼져 있어 초안 %1개가 이 컴퓨터에만 있습니다. 로그아웃하면 삭제됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>동기화됨 · 방금</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>동기화됨 · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>동기화 중…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>동기화 안 됨 · 오프라인</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>계속 동기화하려면 다시 로그인하세요</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>동기화 안 됨 · 동기화하려면 프로필을 삭제하세요</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>동기화 안 됨 · 곧 다시 시도</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>%1의 사용자 지정 지침은 검사에 쓰이는 최대 길이인 200자로 잘렸습니다.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>자신의 키로 예측을 사용하려면 로그인하세요.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>잠시 멈출 때마다 단락을 %1(으)로 보냅니다: 내 키로 요청 1회.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Parlavent로 예측을 사용하려면 로그인하세요.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>입력을 멈추고 1초 뒤에 다음 단어가 나타납니다.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>%1에서 꺼짐</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>자동 검사</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>다시 쓰기 및 번역</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>예측</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>글쓰기 및 프로필</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>더 이상 사용할 수 없는 기능:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Parlavent에서 로그아웃할까요?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>브라우저가 열리지 않았습니다. 링크를 복사해 브라우저에서 여세요.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>브라우저가 열리지 않았습니다</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>%1 설정</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>설정 탐색</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>접근성 권한 허용</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Parlavent가 선택한 텍스트를 읽고, 적용한 수정 사항을 그 자리에 다시 쓸 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>안내 읽기 ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>접근성 권한 안내 읽기</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>브라우저에서 Parlavent 문서를 엽니다.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>접근 권한 허용…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>데스크톱에 접근성 기능을 켜도록 요청하거나 해당 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>접근 권한이 켜졌습니다</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>설정에서 기다리는 중</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>화면의 안내를 따르세요. 이 페이지가 자동으로 알아챕니다.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>안내 다시 보기</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>아직 안 되나요? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>‘접근 권한 허용…’을 누르면 대신 켜거나 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>그곳에서 %1을(를) 켜세요.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>여기로 돌아오세요. 이 페이지가 자동으로 알아챕니다.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>이 스위치는 Parlavent가 아니라 데스크톱에 있습니다. 언제든지 그곳에서 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 뒤로</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>할 수 있는 일 보기</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>예시로 보는 짧은 데모 6개입니다. 원하는 만큼 해 보세요.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>선택한 것이 없나요? 같은 키로 새 초안이 열립니다.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent는 위쪽 시스템 트레이에 있습니다.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>시작할 때 실행</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>글쓰기에서 해 보기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>1분도 안 걸려 설정할 수 있습니다. 그다음에는 글을 쓸 때마다 곁에 있습니다.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>아직 안 되나요?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>가장 가능성 높은 해결 방법부터 시도하세요. 접근 권한이 켜지는 순간 이 페이지가 알아챕니다.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>접근성 설정을 다시 열고 스위치가 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>다시 열기</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>안내와 함께 데스크톱의 접근성 설정을 다시 엽니다.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>그래도 안 되면 Parlavent를 종료했다가 다시 여세요.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>설정을 열 수 없습니다. 직접 열어 %1(으)로 이동하세요.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 뒤로</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>할 수 있는 일 보기</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>현재 단계</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>완료되지 않음</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>언제든지 닫을 수 있습니다. 시스템 트레이가 진행 상황을 기억합니다.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Parlavent에 로그인</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 하루 1,000크레딧.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>브라우저가 열립니다.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent에 연결할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>다른 앱에서 검사하고 입력하는 내용은 Parlavent로 전송됩니다.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>로그인했습니다</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent가 검사를 내 계정으로 전환하지 못했습니다.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>이제부터 Parlavent가 내 계정으로 검사합니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 뒤로</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>로그인이 만료되었습니다. 자신의 키를 사용하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>자신의 키를 사용하려면 로그인하세요</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>AI 글쓰기 도우미</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>키는 이 컴퓨터에 그대로 남아 있습니다. 로그인하면 무료로 다시 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>로그인이 만료되었습니다. 다시 로그인하면 Parlavent가 이 카드에서 시작합니다.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>로그인하면 Parlavent가 여기서 시작합니다.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>자동 검사가 어느 앱에서든 실수를 바로 찾아냅니다</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>선택한 텍스트를 다시 쓰거나 번역하세요</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>사용자가 쓰는 언어에서 작동합니다</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>다시 로그인</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>로그인 — 무료입니다</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>브라우저에서 %1을(를) 엽니다.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 하루 1,000크레딧.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>읽기 중지</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>이 컴퓨터에 %1 음성이 없습니다</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, 업데이트 있음</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, 초기 설정 미완료</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, %1(으)로 업데이트됨</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Parlavent 열기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>설정 파일을 읽을 수 없습니다. 확인할 수 있도록 %1 옆에 보관했으며, Parlavent는 기본 설정으로 시작합니다.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>%1에 있는 설정 파일을 읽거나 옮길 수 없어, 이 파일을 제거할 때까지 설정 변경 내용이 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Parlavent 설정을 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>후보 %1/%2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>후보 %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>문장 %1/%2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>문장 %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>전체 선택 영역 안 %1/%2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>전체 선택 영역 안 %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>지금은 보고가 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>지금 보낼 수 있는 보고를 모두 보냈습니다. 보내 주신 모든 보고에 감사드립니다.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>지금은 보고 한도에 도달했습니다. 감사합니다!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>보고를 보내려면 로그인하세요</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>보고를 보낼 수 없습니다. 연결을 확인한 다음 한 번 더 시도하세요.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>이 제안의 문제는 무엇인가요?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>이 다시 쓰기의 문제는 무엇인가요?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>이 번역의 문제는 무엇인가요?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>검사가 놓친 실수가 있나요?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>무엇이 잘못되었나요?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>실수가 아니었음</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>번역이 틀림</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>다시 쓰기가 틀림</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>수정 사항이 틀림</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>내 의도가 바뀜</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>어조나 언어가 맞지 않음</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>어조가 맞지 않음</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>불쾌하거나 해로움</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>실수를 놓침</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>요청한 대로 하지 않음</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>틀렸거나 지어낸 내용</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>거절하지 말았어야 함</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>이유를 이 질문, 사용자의 텍스트, 답변과 함께 Parlavent로 보냅니다. 문제를 해결하기 위해 Parlavent가 이를 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>이유와 질문을 Parlavent로 보내며, 사용자의 텍스트는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>이유를 보내며, 사용자의 텍스트나 키는 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>이유를 보내며, 사용자의 텍스트는 보내지 않습니다. 문제를 해결하기 위해 Parlavent가 이 검사를 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>보고를 보냈습니다. 이런 보고는 모두 검토됩니다.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>보고를 보냈습니다. 이런 보고는 질문 기능을 개선하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>보고를 보냈습니다. 모든 보고가 검토됩니다.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>보고를 보냈습니다. 감사합니다!</translation>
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
        <translation>이유를 고르면 전송됩니다.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>수정 사항 %1개 적용 실행 취소</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>텍스트로 돌아가기</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>이 검토를 닫지 않고 커서를 원래 위치로 되돌리기</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>선택한 텍스트로 포커스를 되돌립니다. 검토 창은 열린 채로 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1개 모두 적용</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>모두 적용</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>수정 사항 %L1개 적용됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>이전 또는 다음</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>제안 닫기</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>이 검사를 완료할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>내 텍스트</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>놓친 것이 있나요?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>다른 모델로 다시 검사</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>복사됨 — “%1” 위에 붙여 넣으세요</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>수정 사항 %1개 적용됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>안 %1개 준비됨. 안 1/%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>제안 %1개 준비됨. 문장 1/%1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>지금까지 1개. 나머지를 검사하는 중…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>비즈니스 및 금융</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>“%1”(으)로도 수정 사항은 같습니다. 프로필은 문법이 아니라 어조를 바꿉니다.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>문제를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>표시할 수정 사항 없음</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>나머지를 검사하는 중…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>제안 준비됨</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>“%1”(으)로 다시 검사하는 중</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>%1(으)로 검사 중</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>선택 영역을 검사하는 중…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>제안 %1개는 레이아웃을 바꾸게 되어 표시하지 않습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1자</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>제안 1개가 더 있지만 레이아웃을 바꾸게 되어 표시하지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>제안 %1개가 더 있지만 레이아웃을 바꾸게 되어 표시하지 않습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · 최대 1분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>최대 1분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>표</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>%1이(가) 있어 각 부분을 따로 검사합니다.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, %2에서 검사함</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>제안</translation>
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
        <translation>요약</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>글쓰기 프로필</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>기본값은 컴퓨터마다 따로 유지됩니다.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>글쓰기</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>모든 기기와 웹에서 보는 내 초안.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>끈 항목은 이 컴퓨터에만 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>느낌</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>%1에 맞음</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>%1에는 잘 맞지 않음</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>%1에 맞는 어조로 텍스트를 다시 씁니다.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (감지됨)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>원본 언어: %1. 텍스트의 언어를 선택하세요</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>번역할 언어: %1. 번역할 언어를 선택하세요</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>감지됨</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>사용자의 언어</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>From</source>
        <translation>원본 언어</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>다른 언어…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>프로필 편집…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>의미를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>%1(으)로 번역</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>번역하기에 너무 깁니다</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>텍스트를 더 적게 선택하세요.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>“%1”은(는) 이미 %2입니다</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>너무 짧아서 언어를 확실히 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>번역하려면 로그인하세요</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>%1을(를) 어떤 언어로 번역할까요?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>한 번만 선택하면 됩니다. 그 후에는 다른 언어가 %1(으)로 번역됩니다.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>번역할 단어가 없습니다</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>단어를 선택하세요.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>이번 1분 동안 번역이 너무 많습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Parlavent에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>연결을 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>이 번역은 전송되지 않았습니다. 계속 번역하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>이 번역을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>줄임말</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>관용구</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>고정 표현</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>용어</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>단어</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>문장</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>지금까지 1개. 나머지를 번역하는 중…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>번역할 원문 언어</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>안 %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>안 %1/%2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>안 %1 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>번역하는 중</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>서비스에서</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>내 텍스트</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>서비스를 통해 들어온 텍스트라 다시 쓰지 않습니다. 대신 복사를 사용하세요.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>복사를 누르면 번역이 클립보드에 들어갑니다.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1에서는 Parlavent가 여기에 쓸 수 없습니다. ‘복사’를 누르면 클립보드에 들어갑니다.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>이 앱에서는 Parlavent가 여기에 쓸 수 없습니다. ‘복사’를 누르면 클립보드에 들어갑니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>언어 선택…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>%1(으)로 번역</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto로 업그레이드 ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>더 필요하신가요? 문의하기</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>여기서는 선택 영역을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>복사한 다음 글쓰기에 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>글쓰기 열기</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>읽고 있는 페이지</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>스페인어 → 영어</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>이전 또는 다음</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>다른 모델로 다시 검사</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent로 번역하는 중</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>이 번역을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>이유를 고르면 전송됩니다.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>텍스트로 돌아가기</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>선택한 텍스트로 포커스를 되돌립니다. 카드는 열린 채로 있습니다.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>출처 %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>발음</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>새 초안</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent 도움말</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Parlavent 종료 · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent 종료</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>검사 중…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>오늘 1,000크레딧 중 212</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>어디서나 Parlavent</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>기본 브라우저에서 열립니다.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>초기 설정 마치기</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>초기 설정 마치기, %2단계 중 %1단계</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>로그인…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent 업데이트…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>초기 설정 마치기</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>단축키 문제</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>로그인…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>입력 중 밑줄 표시</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1시간 동안 일시 중지</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>선택 영역 검사</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>선택 영역 발음</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>새 초안</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Chrome 및 Edge용 Parlavent</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>웹용 Parlavent</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>모든 Parlavent 앱</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>‘업데이트됨’ 닫기</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent 도움말</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>피드백 보내기…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent 종료</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>%1(으)로 업데이트됨</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>새로운 기능 ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>%1(으)로 업데이트됨, 새로운 기능</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>이 버전의 변경 사항을 Parlavent 변경 기록에서 기본 브라우저로 엽니다.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent 업데이트…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>자동 검사</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1이(가) Parlavent에 전달되지 않습니다…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>선택 영역 검사</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>선택 영역 발음</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>새 메시지 · 메일</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent 업데이트</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>이 버전은 더 이상 검사, 다시 쓰기, 번역을 할 수 없습니다. 초안과 설정은 안전합니다.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1을(를) 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>현재 버전은 %1입니다. Parlavent가 새 버전을 내려받아 확인한 다음 다시 시작합니다.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>현재 버전은 %1입니다. 다운로드 페이지에서 새 버전을 받으세요.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>설치 후 다시 시작</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>릴리스 노트 ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>이 버전의 변경 사항을 기본 브라우저에서 엽니다.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>다시 쓰기 후보 수</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>표시할 다시 쓰기 수(1~10).</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>Write</source>
        <translation>글쓰기</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>무엇이든 입력하거나 붙여 넣으세요…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>그래도 닫기</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>새 초안</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>“%1”이(가) 저장되지 않았습니다</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1이(가) 저장되지 않았습니다</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>이 컴퓨터의 저장 공간이 부족합니다. 먼저 텍스트를 복사하거나 창을 열어 두세요.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent가 이 컴퓨터에 저장하지 못했습니다. 먼저 텍스트를 복사하거나 창을 열어 두세요.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>“%1”을(를) 복원하지 못했습니다. 연결을 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>“%1”을(를) 최근 삭제된 항목으로 옮겼습니다.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>“%1” 삭제 실행 취소</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>이 초안을 저장할 수 없습니다 — 이 컴퓨터의 저장 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>이 초안을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>여기에 열린 채로 있으며, 공간이 생기면 저장됩니다.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>여기에 열린 채로 있으며, 다음에 변경할 때 저장됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%2자 중 %1자</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>한 번 검사에 약 %1자까지 가능합니다.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>처음 %1자 검사</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>또는 더 적게 선택</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>또는 검사할 부분을 선택</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>선택 영역 검사</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>초안 검사</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>오늘 %2크레딧 중 %1 남음.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>선택 영역 · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>변경한 단락은 입력을 멈추고 1초 뒤에 검사됩니다. 요청할 때마다 크레딧이 사용됩니다.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>“%1”을(를) 복원하지 못했습니다. 이 컴퓨터에 저장할 수 없었습니다. 저장할 수 있게 되면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>초안 “%1”을(를) 열 수 없습니다. Drafts 폴더에 그대로 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>초안 %L1개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>입력하는 동안</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>다른 모델로 다시 검사</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>검토 닫기</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>놓친 것이 있나요?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>“%1”을(를) 사전에 추가했습니다</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>아직 검사에 사용할 수 있는 것이 없음</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 검사 중</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1이(가) 응답하지 않음</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>%1초 만에 검사함</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>‘적용’은 이 초안만 바꿉니다. %1(으)로 실행 취소할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>초안</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>사이드바 숨기기</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>초안 검색</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>두 곳에서 변경됨</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>초안으로 돌아가기</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>최근 삭제된 항목</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>지난 30일 동안 삭제한 초안입니다. 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>이 컴퓨터</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>사이드바 표시</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>저장 중</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>저장되지 않음</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>자동 검사</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>새 초안</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>새 초안 (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>초안 삭제</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>자동 검사를 켤까요?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>모든 초안에 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>1일 남음</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>%1일 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>“%1”이(가) %2에서 변경됨</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>%1에서 저장함</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>초안 %L1개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>새 초안</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>내 텍스트 소리 내어 읽기</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>법률</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>정확하고 격식 있으며 책임 문제에 신중한 문체입니다. 확답을 피하는 것처럼 읽힐 수 있는 애매한 표현을 지적합니다.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>의료 및 헬스케어</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>정확하고 규정을 의식하는 문체입니다. 임상 환경에서 잘못 읽힐 수 있는 표현을 지적합니다.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>기술 및 엔지니어링</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>직설적이고 간결한 문체입니다. 전문 용어는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>비즈니스 및 금융</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>전문적이고 성과 중심이며, 적당히 격식 있는 문체입니다.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>마케팅 및 크리에이티브</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>설득력 있고 흥미를 끄는 문체로, 브랜드 목소리가 유연하고 격식은 느슨합니다.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>학술 및 연구</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>격식 있고 단정에 신중한 문체입니다. ‘시사한다’와 ‘증명한다’ 같은 구분을 지킵니다.</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>고객 지원 및 서비스</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>따뜻하고 공감하는 문체입니다. 전문 용어보다 쉬운 말을 선호합니다.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>일상 및 개인</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>편안한 문체입니다. 줄임말과 일상적인 표현은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>정부 및 공공 부문</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>격식 있고 정책에 신중한 문체입니다. 당파적인 표현이나 공식 입장으로 읽힐 수 있는 내용을 지적합니다.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>교육 및 교수</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>명확하고 격려하며 연령에 맞는 문체입니다. 쉽고 힘이 되는 표현을 선호합니다.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>인사 및 조직 운영</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>공감하면서도 정책에 관해서는 정확한 문체입니다. 성과, 휴가, 갈등과 관련된 위험하거나 배려 없는 표현을 지적합니다.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>언론 및 편집</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>AP 스타일: 능동태로 간결하게. 수동 구문과 핵심이 묻힌 리드를 지적합니다.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>영업 및 아웃바운드</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>적극적이고 설득력 있는 문체입니다. 행동 유도를 약하게 만드는 애매한 표현을 지적합니다.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>컨설팅</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>구조적이고 경영진 보고서처럼 간결하며, 핵심 시사점을 먼저 제시합니다. 장황한 논리를 지적합니다.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>비영리 및 보조금 신청</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>사명 중심이며 후원자를 위해 성과에 초점을 맞춥니다. 막연한 성과 주장을 지적합니다.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>부동산</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>설득력 있으면서도 사실에 근거하고 고지 의무를 의식하는 문체입니다. 보증처럼 읽히는 주장을 지적합니다.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>호스피탈리티 및 여행</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>따뜻하고 감각적이며 서비스 정신이 담긴 문체입니다. 밋밋하거나 사무적인 표현을 지적합니다.</translation>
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
        <translation>입력하여 단어를 찾습니다. ‘추가’를 누르면 입력한 단어를 저장합니다.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>공백 없는 한 단어로 입력하세요.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>%1자 이내의 한 단어로 입력하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>“%1”은(는) 이미 사전에 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>사전에 단어가 %1개 있습니다. 새로 추가하려면 하나를 제거하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>아직 계정에 없음 · 오프라인</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>아직 계정에 없음 · 곧 다시 시도</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>“%1”을(를) 제거했습니다</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>사전이 가득 찼습니다. “%1”을(를) 되돌리려면 단어를 하나 제거하세요.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>단어 %L1개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>데스크톱과 동일(%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>데스크톱이 자동 시작 항목을 변경하지 않았습니다. 데스크톱의 시작 프로그램 설정에서 직접 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>로그인하면 Parlavent를 자동으로 시작합니다.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>%1(으)로 전환하려면 Parlavent를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>다음에 열 때 Parlavent가 %1(으)로 전환됩니다.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>프로필에는 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>“%1”(이)라는 이름의 프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — 기본값</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>검사가 이 프로필로 시작합니다. 검토 중에 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>검사가 기본 프로필인 %1(으)로 시작합니다. 검토 중에 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>“%1”을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>“%1”이(가) 기본값이 됩니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>처음 %1자만 사용됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>프로필은 최대 %1개까지입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>이 프로필의 사본 만들기</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>기본 설정으로 프로필 만들기</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>검사에는 프로필이 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>이 프로필 삭제</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>아무 앱에서나 선택한 텍스트를 검사합니다.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>누르면 검사</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>선택한 텍스트를 번역합니다. 검사 횟수는 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>누르면 번역</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>각 단어의 발음을 보여 주고 소리 내어 읽습니다.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>누르면 소리 내어 읽기</translation>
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
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>선택 영역 발음</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>선택 영역 검사</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>기본 키</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>데스크톱이 이미 %1을(를) 사용하고 있어 Parlavent에 전달되지 않습니다. 데스크톱의 키보드 설정에서 변경하거나 다른 키를 기록하세요.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1은(는) 현재 키보드 배치에 없어 Parlavent에서 사용할 수 없습니다. 배치를 다시 바꾸거나, 다른 키를 기록하거나, 트레이 메뉴의 %2을(를) 사용하세요.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>데스크톱이 %1을(를) Parlavent에 넘겨주지 않았습니다. 다른 앱이 사용 중일 수 있습니다. 다른 키를 기록하거나 트레이 메뉴의 %2을(를) 사용하세요.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>데스크톱이 이미 %1을(를) 사용하고 있어 Parlavent에 전달되지 않습니다. 데스크톱의 키보드 설정에서 변경하거나 다른 키를 누르세요.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1은(는) 이미 %2에 사용되고 있습니다. 다른 키를 누르세요.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>%1 단축키를 기록하는 중입니다. 새 단축키를 누르거나 Esc를 눌러 취소하세요.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>%1 단축키, %2. 누르면 새 단축키를 기록합니다.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>%1(으)로</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>그 밖의 언어 → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>한 번에 한 문장씩</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>검사, 번역, 발음 단축키를 %1, T, P로 되돌립니다.</translation>
    </message>
</context>
</TS>
