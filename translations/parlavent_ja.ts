<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>新機能 ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>このバージョンの変更点を、Parlavent の変更履歴でデフォルトのブラウザーに開きます。</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>伝えたいことは、あなたがいちばんよく知っています。Parlavent は、それをあなたの言語でうまく書けるようお手伝いします。</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>アプリの結果を匿名で共有</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>各アプリとバージョンで自動チェックが動作するかどうか。テキストは送信されません。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Parlavent の新しいバージョンを確認します。</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>ヘルプ ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Parlavent のドキュメントをデフォルトのブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>フィードバックを送信 ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Parlavent のフィードバックページをデフォルトのブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>サポート情報をコピー</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Parlavent のバージョン、Linux、チェックに使用しているものをコピーします。サポートへの連絡時に貼り付けてください。何も送信されません。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Parlavent が使用しているオープンソースプロジェクトの一覧です。</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Debian 12、Ubuntu 24.04 以降の X11 対応 Linux が必要です。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>設定を開いています…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>アクセシビリティをオンにする</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent はデスクトップのアクセシビリティ機能を通じてテキストを読み取ります。Parlavent がオンにすることもできます。</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>代わりにオンにする</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>設定にない場合</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>すでにオンの場合</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>自分でオンにする</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>このスイッチが設定にないデスクトップもあります。ターミナルで次を実行してください:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 戻る</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>オンにしたのにまだ待機中の場合</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>デスクトップはサインイン時にアクセシビリティ機能を開始します。</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. 作業を保存してから、サインアウトして再度サインインします。</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. **Parlavent** をもう一度開きます。</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>アクセスがオンになりました</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Parlavent に戻ります。</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>前から開いていたアプリは再起動が必要な場合があります。</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Parlavent ガイド</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>アクセシビリティのアクセスが許可されました。Parlavent は他のアプリで選択したテキストを読み取れるようになりました。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>設定 › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>設定を開けませんでした。%1 に移動してください。</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent は他のアプリのテキストをチェックできます。</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>アクセスを許可するまで、Parlavent は他のアプリのテキストをチェックできません。</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>設定を開く ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>設定の %1 を開きます。ここでアクセスをオフにできます。</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>デスクトップにアクセシビリティのアクセスを要求するセットアップウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>アクセシビリティのアクセス</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>未許可</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>サインインコード</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>コードを貼り付け</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent に接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>ブラウザーが開きます</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>デフォルト以外のブラウザーで使うため、サインインリンクをコピーします。</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>代わりにコードでサインイン</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>ブラウザーから Parlavent に戻れない場合は、ページに表示されるコードをここに貼り付けてください。</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>サインアウト…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>今日のクレジット</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>サブスクリプションを管理…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto にアップグレード ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>ブラウザーでプランを開きます。</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>ブラウザーでアップグレードページを開きます。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>アカウント、%1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>アカウント設定に切り替えます。</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Parlavent にサインインしました。</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>サードパーティの通知</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>この Parlavent にはサードパーティの通知が含まれていません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>%1 でオンにする</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent は最新です。</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>アップデートを確認できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>この Parlavent にはアップデートフィードがありません。アップデートはインストール元から提供されます。</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (ビルド %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>デスクトップの設定に従うか、Parlavent をライトまたはダークに固定します。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>外観: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>文法、スペル、トーンを入力中にチェックします。オフでも「今すぐチェック」でチェックできます。</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>入力中に予測</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>すべてでオンにする</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>選択テキストのミニバー</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>マウスで選択したテキストの横に翻訳と読み上げを表示します。押すまで何も送信されません。</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>前後の文脈を含める</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>精度を高めるため、文全体を送信します。</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>Web ページでの自動チェックとミニバーには拡張機能が必要です。</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>拡張機能を入手 ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>ブラウザーで Chrome ウェブストアを開きます。</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>オフにしているアプリ</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>パスワード欄、パスワードマネージャー、コードエディター、ターミナル、銀行アプリでは動作しません。</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>設定で変更</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>設定 › アプリ を開きます。</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**前後の文脈: オン**: 精度を高めるため、文全体を送信します。</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**前後の文脈: オフ**: 選択した語句だけを送信します。</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>精度を高めるため、文全体を送信します。</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>前後の文脈: オン</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>前後の文脈: オフ</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Parlavent が対応できない質問が多すぎます。%n 分後にもう一度お試しください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>今日のクレジットを使い切りました</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>質問はしばらく一時停止中です</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>長すぎて質問できません</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>テキストは %1 文字未満、質問は %2 文字未満にしてください。</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>この 1 分間の質問が多すぎます</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>少し待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent はほかのリクエストを処理中です。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Parlavent に接続できませんでした</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>クレジットは消費されていません。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>この質問に回答できませんでした</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>クレジットは消費されていません。</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent ではお手伝いできません。</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>質問では、このチャットについて答えます。話された内容、決まったこと、尋ねられたことなど、何でも聞けます。</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>質問では、選択したテキストについて答えます。書かれている内容、意味、例など、何でも聞けます。</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>質問では、テキストの作成、変更、説明を依頼できます。</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>質問した後にテキストが変更されました。回答をコピーするか、もう一度質問してください。</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>このアプリは Parlavent からの入力を受け付けません。コピーしてから貼り付けてください。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>回答。%1</translation>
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
        <translation>質問。回答を待っています。</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>下に挿入 · 置き換え</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>この回答を完了できませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>質問が変更されました。Enter を押すと回答します。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>テキストを置き換え</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>下に挿入</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>回答をテキストの下に挿入</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>回答を読み上げ</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>報告…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto にアップグレード ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>もっと必要ですか? お問い合わせください</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>返信を書く</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続きを書く</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>やさしく説明</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>例を挙げる</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>このチャットを要約</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>選択したメッセージに返信</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>テキストの終わりから続きを書きます</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>要点と、あなたに求められていること</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>読むための要点</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>わかりやすい言葉で趣旨を説明</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>わかりやすくなる実例</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>報告…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>やさしく説明</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>例を挙げる</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>返信を書く</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続きを書く</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>このチャットについて質問…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>ほかのことを質問…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>選択したテキストについて質問…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>テキストに対して AI に何でも依頼…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>このチャットについて質問</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>選択範囲について質問</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>テキストについて質問</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>ブラウザーでサインインを完了してください</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>サインインすると、このページは次に進みます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>デフォルト以外のブラウザーで使うため、サインインリンクをコピーします。</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>代わりにコードでサインイン</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>ブラウザーから Parlavent に戻れない場合は、ページに表示されるコードをここに貼り付けてください。</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>ブラウザーのコードを貼り付け</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>開いたページでサインインしてから、コードをコピーしてここに貼り付けてください。</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>サインインコード</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>コードを貼り付け</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>このコンピューターでは何も変更されていません。準備ができたらもう一度始めてください。</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>ブラウザーが開きませんでした。リンクをコピーしてブラウザーで開いてください。</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>入力中にチェックしますか?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>自動チェックはオンです</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>このような修正を入力中に受け取れます。</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>入力中に修正を受け取れます。</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>チェックごとにクレジットを消費します。</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>トレイからいつでもオフにできます。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>%1 のこの段落はまだチェックされていません。</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>この段落の言語を判別できませんでした。</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1 は入力中のチェックにまだ対応していません。選択してチェックのショートカットを押してください。</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>この言語は入力中のチェックにまだ対応していません。選択してチェックのショートカットを押してください。</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>この言語は入力中のチェックにまだ対応していません。「今すぐチェック」かショートカットを使ってください。</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>%1 でオフにする</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1 で</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>このチャットを要約</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐチェック</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1 時間一時停止</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>予測をオフにする</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>このテキスト欄で</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>位置をリセット</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>問題を報告…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>サインインを続ける</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>%1 がデフォルトになりました</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>同意を保存できなかったため、何も送信されませんでした。</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>読む範囲</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>まとめ方</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (デフォルト)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>「%1」をデフォルトに設定</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>要約の言語</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>未読から</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>自分の最後のメッセージから</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>直近 %1 件</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>トピック別</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>要旨</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>誰が何を言ったか</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>画面上</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>未読の区切りがありません</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>その後にメッセージがありません</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>画面上にありません</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%2 件中 %1 件のメッセージ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 件のメッセージ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 件のメッセージは 1 回の要約で読める量を超えています。%3 以降の新しい %2 件を要約しました: 「%4」</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>要約では、%1 の画面上のメッセージを送信者名とともに、あなたのキーで %2 に送信します。</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>要約では、%1 の画面上のメッセージを送信者名とともに Parlavent の AI に送信し、要約を作成します。</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>このチャットを要約</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>読む範囲: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>さらに読むには、チャットを上にスクロールしてください</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>別の言語で要約</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>まとめ方: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>初めてチャットを要約する前に</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>要約のためにチャットのメッセージを共有することに同意します。</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>同意を保存できなかったため、何も送信されませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>ここには読むメッセージがありません</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>メッセージを選択してから、質問 › 要約 を使ってください。</translation>
    </message>
    <message>
        <source>Chat: %1</source>
        <translation>チャット: %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Couldn’t tell who wrote each message</source>
        <translation>各メッセージの送信者を判別できませんでした</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>まだ要約するには少なすぎます。メッセージを選択して質問してください。</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent をアップデート</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>%1 へのリクエストが多すぎます。少し待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 は混雑しています。しばらくしてからお試しください。</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 は接続されていません。</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 がキーを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>%1 のクレジットがなくなりました</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 はこのモデルを提供していません。</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>%1 に接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>このテキストはチェックされませんでした</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>AI サービスの設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>設定 › モデル で設定してください。</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>設定 › モデル でもう一度追加してください。</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>クレジットを追加してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>設定 › モデル で別のものを選んでください。</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 がチェックを拒否しました。</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>自動チェックが、どのアプリでもその場で誤りを見つけます</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>選択したテキストを書き換え・翻訳</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>あなたが書く言語で動作します</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>チェックできるのは約 %1 文字までです。全体をチェックするには執筆で開いてください。</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>約 %1 文字までを選択してください。</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>クレジットが戻る明日まで、自動チェックは一時停止します。</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>クレジットが戻る %1 まで、自動チェックは一時停止します。</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>今日の %1 クレジットを使い切りました。</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>今日のクレジットを使い切りました。</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>%1 に戻ります。</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>明日戻ります。</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>サインインの有効期限が切れました。もう一度サインインすると、Parlavent はこのカードから再開します。</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>サインインすると、Parlavent はここから始まります。</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>あなたのキー</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>あなたのアカウント</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 がキーを受け付けませんでした。</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 は接続されていません。</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 はこのモデルを提供していません。</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>このチェックを完了できませんでした</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Parlavent でチェックするにはサインインしてください</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>無料で、1 日 1,000 クレジット。</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>自分のキーを使うにはサインインしてください</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>キーはこのコンピューターに保存されたままです。サインインすれば、無料でまた使えます。</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>サインインの有効期限が切れました。自分のキーを使うには、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>このコンピューターでのサインインの有効期限が切れました</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>このチェックは送信されませんでした。Parlavent でチェックを続けるには、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>今日のクレジットを使い切りました</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent はほかのリクエストを処理中です。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>長すぎてチェックできません</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>長すぎて一度にチェックできません</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>このテキストはチェックされませんでした</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>AI サービスの設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>何も送信されませんでした。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent をアップデート</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>このバージョンでは、チェック、書き換え、翻訳ができなくなりました。下書きと設定は安全です。</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent をアップデート…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>設定 › モデル でもう一度追加してください。</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>設定 › モデル で設定してください。</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>設定 › モデル で別のものを選んでください。</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>クレジットを追加してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>セキュア入力がオンの間は一時停止します。</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>AI ライティングパートナー</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1 日 1,000 クレジット。</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>クレジットは、Parlavent の AI が読み書きする量に応じて消費されます。1 文のチェックなら数クレジット、長い翻訳なら多くのクレジットを使います。</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>アカウントがあれば無料。</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>AI サービスの詳細とアドレスを確認してください: HTTPS、またはこのコンピューター上なら HTTP。</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>1 日 %Ln クレジット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>今日 %Ln クレジット中 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>毎日リセット</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>%1 にリセット</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>サインアウト中</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>サインインの有効期限が切れました</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Parlavent でチェックを続けるには、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent、サインアウト中。%1。%2</translation>
    </message>
    <message>
        <source>Parlavent, %1: %2.</source>
        <translation>Parlavent、%1: %2。</translation>
    </message>
</context>
<context>
    <name>ChecksWidgetCard</name>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>ブラウザーで %1 を開きます。</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>あなたのアカウント</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>キーなし</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent は押すたびに選択範囲をコピーし、その後クリップボードを元に戻します。</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>OpenAI または Anthropic 互換のサービス (HTTPS 経由、またはこのコンピューター上の HTTP。Ollama など)。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>API ルート</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>アドレスを変えると、保存されたキーは消去されます。保存後にもう一度入力してください。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>キーのヘッダー</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>モデル — 1 行に 1 つ「ID | 名前」</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>環境変数 (任意)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>追加のヘッダー</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>名前: 値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>AI サービスを削除…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>%1 を削除しますか?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>詳細と保存されたキーがこのコンピューターから削除されます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>マイゲートウェイ</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>%1 の使い方を見る</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1/1: %2 を %3 に置き換え</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>スペル</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>文法</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>修正 %1 を読み上げ</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>発音</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>英語 (米国)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>ゆっくり</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>提案を閉じる</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>意味</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>意味を調べています…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>提案を閉じる</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>あなたのテキスト</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>翻訳元:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (検出)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>翻訳先:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>あなたのテキスト · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>原文 · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>読み上げ</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>「%1」を辞書に追加</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>「%1」を辞書に追加しました</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>%1 の追加を元に戻す</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>辞書には %1 語が登録されています。設定で 1 語削除してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>%1 の削除を元に戻す</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>辞書</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>自動チェックは、すべてのデバイスでこれらの語をスキップします。</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>語を追加または検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>まだ語がありません。</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>翻訳元:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>翻訳先:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent はパスワード欄を読み取りません。</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent は %1 を読み取りません。</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>執筆</translation>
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
        <translation>別の Linux コンピューター</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>あなたのアカウント</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>%1 の選択範囲を読み取れませんでした。代わりにここに入力するか貼り付けてください。</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>選択範囲を読み取れませんでした。代わりにここに入力するか貼り付けてください。</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>ここに貼り付けて、%1 を押すと翻訳します。</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>%2 に %1 からの変更で更新されました</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>何も選択されていません。代わりにここに入力するか貼り付けてください。</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent は自身のウィンドウを読み取りません。代わりにここに入力するか貼り付けてください。</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>下書きは 100,000 文字までです。残りは貼り付けられませんでした。</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>下書きは 100,000 文字までです。入力を続けるには、テキストを一部削除してください。</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto にアップグレード ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>ブラウザーで料金ページを開きます。</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>ほかのアプリにアクセスできません</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>ここではテキストをチェックできます。</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>デスクトップにアクセシビリティのアクセスを要求するセットアップウィンドウを開きます。</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>違いが強調表示されています。選ぶまで何も失われません。</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピューター上</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>まだアカウントにありません</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>「両方を残す」を選ぶと、あなたの版が新しい下書きとして保存されます。</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>保存済みのコピーを使う</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>自分の版を残す</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>両方を残す</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>テキストを入力または貼り付けて、「下書きをチェック」を選んでください。Ctrl+Enter を押すと、テキストから離れずにチェックできます。</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Parlavent が選択テキストに使うのと同じチェックを実行します。</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>下書きをチェック、使用不可</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>下書きをチェック</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>まだチェックするものがありません</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>下書きをコピー</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>下書き全体をコピーします。</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>新しい下書き</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (あなたのコピー)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>この画像は 10 MB を超えています。</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>現在、画像を追加できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>画像が Free の %1 をすべて使っています。いくつか削除するか、Velto にアップグレードしてください。</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>画像が容量をすべて使っています。追加するには、いくつか削除してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n 枚の画像がまだアカウントにありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>このコンピューターのみに保存: 別のアカウントでサインイン中に書かれたもの</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>2 か所で変更されました</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>長すぎて同期できません (%2 文字中 %1 文字)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>まだアカウントにありません · まもなく再試行します</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>まだアカウントにありません · オフライン</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>画像を利用できません</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>アップロードされませんでした。</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>画像が読み込まれていません</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n 枚の画像を貼り付けられませんでした。画像だけをコピーしてから、ここに貼り付けてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>この画像は 10 MB を超えています。</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>下書きに入れられる画像は 50 枚までです。</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>現在、画像を追加できません。後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>選択範囲を発音</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>選択範囲をチェック</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>任意のアプリでテキストを選択します。</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>システムトレイで %1 を選びます。</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>%1 を押します。</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>デモ: 入力して手を止めると、カーソルの後に続きの語が青で表示されます。Tab で 1 語、Shift+Tab で残りを採用し、そのまま入力すると無視されます。</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>入力して、スペースの後で手を止めます。</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>カーソルの後に続きの語が青で表示されます。</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab で 1 語を採用します。</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Shift+Tab で残りを採用します。無視するにはそのまま入力を続けます。</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>デモ: 入力して手を止めると、誤りに下線が引かれます。下線をクリックすると修正が表示され、「適用」で反映されます。</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>いつもどおりに入力します。</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>手を止めると、Parlavent が段落をチェックします。</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>下線をクリックして修正を確認し、「適用」を押します。</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>デモ: マウスでテキストを選択すると、横にミニバーが表示されます。「翻訳」で翻訳が表示され、スピーカーでテキストが読み上げられます。</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>「翻訳」を押すか、%1 を押すと読み上げを聞けます。</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>マウスでテキストを選択します。</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>横にミニバーが表示されます。</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>デモ: メッセージ中の語に、まず一般的な意味が、次にその文での意味が表示されます。</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>読んでいる語を選択します。</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>語だけでは、最も一般的な意味になります。</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>前後の文脈がオンなら、その文も送信されます。</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>これで、ここでの意味がわかります。</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>変更ごとに適用するかスキップします。</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>デモ: テキストを選択してシステムトレイで %1 を選び、変更ごとに適用するかスキップします。</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>デモ: テキストを選択して %1 を押し、変更ごとに適用するかスキップします。</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>翻訳を選ぶと、選択範囲が置き換わります。</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>デモ: テキストを選択してシステムトレイで %1 を選び、翻訳を選んで置き換えます。</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>デモ: テキストを選択して %1 を押し、翻訳を選んで置き換えます。</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>デモ: 語を選択してシステムトレイで %1 を選ぶと、それぞれの発音がわかります。「再生」で読み上げます。</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>デモ: 語を選択して %1 を押すと、それぞれの発音がわかります。「再生」で読み上げます。</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>語を選択します。</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>各語の発音を確認し、「再生」を押して聞きます。</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 語</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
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
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>箇条書き</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>番号付きリスト</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>見出し %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Parlavent のメニューとウィンドウのみです。どちらの場合も、書くすべての言語をチェックします。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>起動時に実行</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>アップデートの準備ができると Parlavent がお知らせします。インストールするタイミングはあなたが選べます。</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>プロファイルで変更 ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>新しいキーの記録中</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc でキャンセルします。デスクトップがすでに使っているキーは使えません。</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>キーを使わずに同じ操作</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>トレイメニュー</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>選択範囲をチェック、翻訳、発音。</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>執筆</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>何も選択されていないときに開きます。</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>デフォルト: Ctrl+Shift+Super+D、T、P。</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>あなたのテキスト</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>選択したテキストを読み上げ</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>%1 の Parlavent: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>%1 の Parlavent</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent、チェック中</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent は %1 のテキストに下線を引けません</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent、%L1 件の提案</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>前へまたは次へ</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent はこのアプリをまだテストしていません</translation>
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
        <translation>トーン</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>スペル</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>文法</translation>
    </message>
</context>
<context>
    <name>InlineIssue</name>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>スペル</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>文法</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>前または次の下線</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>これを変更せずに、次に進みます。</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>報告…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1 件をすべて適用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>%1 件の修正の適用を元に戻す</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: 「%2」を「%3」に</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2/%3: %4 を %5 に置き換え</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>このテキストは変更されたため、修正が合わなくなりました。</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>修正 %1 を読み上げ</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>このメッセージに %L1 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 件の修正を適用しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1（変更前: %2）</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>すべて適用</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Parlavent の下線</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Parlavent バッジ</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Parlavent の書き換えミニバー</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>選択範囲について AI に質問</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>書き換え</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>選択範囲を書き換え</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>読み上げを停止</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>選択範囲を読み上げ</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>選択範囲を置き換え</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>報告…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>翻訳元: %1。テキストの言語を選んでください</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>翻訳先: %1。翻訳する言語を選んでください</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>From</source>
        <translation>翻訳元</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>その他の言語</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>このチェックを完了できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>この翻訳を完了できませんでした</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>ここまで 1 件。残りをチェックしています…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>ここまで 1 件。残りを翻訳しています…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>残りを翻訳しています…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>残りをチェックしています…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent で翻訳しています</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>%1 で書き換えています…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>書き換えています…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>候補 %1 を読み上げ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>選択範囲を置き換え</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 件の候補</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>残りを翻訳しています…最大 1 分ほどかかることがあります。</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>残りをチェックしています…最大 1 分ほどかかることがあります。</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Parlavent で翻訳しています。最大 1 分ほどかかることがあります。</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>%1 で書き換えています…最大 1 分ほどかかることがあります。</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>書き換えています…最大 1 分ほどかかることがあります。</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>書き換え</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>前へまたは次へ</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>別のモデルで再翻訳</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>別のモデルで再度書き換え</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>選択中: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>展開されています</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>折りたたまれています</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>選択したテキストを読み上げ</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>この翻訳を完了できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>このチェックを完了できませんでした</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>別の書き方が返ってきませんでした。</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto にアップグレード ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>もっと必要ですか? お問い合わせください</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>ブラウザーでアップグレードページを開きます。</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>メールアプリで Parlavent サポート宛てのメールを作成します。</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent をアップデート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>スペース</translation>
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
        <translation>言語を検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>「%1」に一致する言語はありません。</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>このコンピューターにログインすると、Parlavent が自動的に起動するようになりました。</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>提案の準備ができました</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>%1 でチェック中</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>テキストをチェックしています…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>表示する修正はありません</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>問題は見つかりませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>書式を変更する %1 件の提案を除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>書式を変更するもう 1 件を除外しました。</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>書式を変更するもう %1 件を除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>執筆を開きました。テキストを入力または貼り付けて、「下書きをチェック」を選んでください。</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>このまま終了</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 を編集</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>モデルを選択</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>%1 のモデル</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>%1 を有効にする</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>以後、チェックでは選択したテキストを %1 に送信します。</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>%1 を無効にする</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>%1 でのチェックを停止します。キーは保存されたままです。</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>%1 でのチェックを停止します。</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>セットアップ…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>%1 をセットアップ</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>%1 のキーを追加します。キーがなくても使えます。</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>%1 の接続方法を表示します。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>%1 の接続を解除</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>%1 の保存されたキーを削除します。</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Parlavent Engine を使うにはサインインしてください</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>$%1 を使用</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>リクエストごとに読み取り、コピーはしません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>自分のキーを使うにはサインインしてください。</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>接続できませんでした。キーを確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>%1 API キー</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>キーを貼り付け</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>%1 からキーを取得 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>ブラウザーで %1 の API キーページを開きます。</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>詳細 ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>自分のキーについての詳細</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>ブラウザーで Parlavent のドキュメントを開きます。</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>代わりに $%1 を使用</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>リクエストごとに %1 を読み取ります。値はコピーしません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>モデルを検索</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>モデルと AI サービスを検索</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>AI サービスを編集</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>AI サービスを追加</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>「%1」に一致するものはありません</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Parlavent アカウントで</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>サインアウト中</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>サインインして使用</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 が有効です。チェックでは選択したテキストを %1 に送信します。</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>%1 は無効です。チェックで選択したテキストを %1 に送信しなくなりました。</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>%1 に接続しました。</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>保存しました。%1 でキーを確認できませんでした。</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 の接続を解除しました。</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>%1 を削除しました。</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>%1 を変更できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Anthropic 互換</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>OpenAI 互換</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 は %2 だけが読み取ります。別の名前を使ってください。</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 は通常、別のサービスのものです。</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>_KEY または _TOKEN で終わる名前を使ってください。</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>テキストとキーは、このコンピューター上の %1 に送信されます。</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>テキストとキーは、ローカルネットワーク上の %1 に送信されます。</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>テキストとキーは %1 に送信されます。</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP はこのコンピューター上のサービス専用です。https:// を使ってください。</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>この ID の AI サービスはすでに存在します。別の ID を選んでください。</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>AI サービスを追加…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>AI サービス</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>チェックに使用</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>%1、%2 でチェック中</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>あなたの Parlavent アカウント</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>新しい下書き</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>下書きの初期設定です。下書きごとにオン・オフを切り替えられます。</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>文法、スペル、トーンを入力中にチェックします。チェックごとにクレジットを消費します。</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>入力中に予測</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>Web 版の執筆で、カーソルの後に続きの語を表示します。</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ 使用中</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1、あなたのアカウントで</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Chrome と Edge 用 Parlavent</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザ</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>すべての Web ページで自動チェック</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>追加 ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Web 版 Parlavent</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>どのコンピュータからでも書ける</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>開く ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>すべての Parlavent アプリ</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac、Windows、ブラウザ、Web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>すべて表示 ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Parlavent を入手</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>デフォルトのブラウザーで開きます。</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Parlavent のドラッグ領域</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>返信 · メール</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>1 語を採用</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>残りを採用</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Parlavent の予測</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>この欄では予測がオフです</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>候補: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>この場所での予測は一時停止中です。再開: %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>ありがとうございます。Parlavent はこうした報告をすべて読んでいます。</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>現在、報告は一時停止しています。</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>現在、報告の上限に達しました。ありがとうございます。</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>報告を送信するにはサインインしてください</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>報告を送信できませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>%1 の問題を報告</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>%1、%2、そこでの自動チェックの動作を送信します。テキストは送信しません。</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>%1 %2、%3、そこでの自動チェックの動作を送信します。テキストは送信しません。</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>ありがとうございます。Parlavent はこうした報告をすべて読んでいます。</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>メモを追加 (任意)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>編集するプロファイルを開きます。チェックはデフォルトのプロファイルで始まります。</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>新規…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>チェックはこのプロファイルで始まります</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>デフォルトにする</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>すべてのチェックをこのプロファイルで始める</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>文章の場面</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>提案のトーンを設定します。</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>変えるのはトーンだけで、文法やスペルは変わりません。</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>書き換えの候補数</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>書き換えで提示されるバージョンの数です。</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>カスタム指示</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>トーンだけに反映されます。</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>提案のトーンに反映されます。文法チェックは変わりません。</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>任意: あなたのトーンと文体</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>マイプロファイル</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 のコピー</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>同じテキストを別のプロファイルで再チェックします。</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>IPA は英単語で利用できます。「再生」では %1 で読み上げます。</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>%1の IPA はありません。「再生」で読み上げることはできます。</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>%1の IPA はありません。「再生」で読み上げることはできます。</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>英語 (米国)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 語</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>IPA は英単語で利用できます。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a word the note names, in the language&apos;s quotation marks</comment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>PronounceView</name>
    <message>
        <source>Pronounce</source>
        <translation>発音</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>ゆっくり</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>このコンピューターで読み上げ</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>テキストに戻る</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>ここでは選択範囲を読み取れません</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>チェックするものがありません: 数字、画像、コードのみです。</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>あなたの **AI ライティングパートナー**
もっと賢く。**もっとはかどる。**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Parlavent をセットアップ</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>支援技術</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>%1 で %2 をオンにしてください。</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>設定を開けませんでした。%1 に移動してください。</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>ガイド付きで、設定の %1 をもう一度開きます。</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>書き換え</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>予測</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>どのアプリでも、入力中に誤りに下線が引かれます。**下線をクリックして「適用」を押します。**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**任意のアプリでテキストを選択してショートカットを押す**と、全体をまとめてチェックできます。今すぐ押すか、キーをクリックしてください。</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**自分の文章を選択して「書き換え」をクリック**すると、別の言い方がわかります。</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**読んでいるテキストを選択して「翻訳」をクリック。**どの言語でも。</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>手を止めると続きの語が表示されます。**Tab で 1 語、Shift+Tab ですべてを採用します。**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**チャットのメッセージ欄のバッジをクリック**すると、見逃した内容に追いつけます。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>まだ開いていません</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>デスクトップの自動起動アプリケーションで Parlavent をオンにしてください。</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>自動起動の項目を変更できませんでした。デスクトップの自動起動アプリケーションで設定できます。</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>このコンピューターにログインしたときに Parlavent を自動的に起動します。</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>準備ができました</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>あと少しです</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>どこでもテキストを選択してショートカットを押すと、Parlavent がチェックします。</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>チェックには Parlavent アカウントへのサインインが必要です。サインインしてから、どこでもテキストを選択してショートカットを押してください。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>サインインがタイムアウトしました</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>サインインできませんでした</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent に接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>そのコードは使えませんでした。もう一度貼り付けるか、最初からやり直してください。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>ブラウザーで %1 を開きます。</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 は選択内容を共有しません。コピーしてから、執筆に貼り付けてください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 クレジット/日、すべてのデバイスで共有</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>読む言語</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>読む言語: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>報告…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>ドラッグして移動</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent で翻訳しています</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>別のモデルで再翻訳</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>ドラッグしてサイズを変更。ダブルクリックで通常のサイズに戻ります。</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent で翻訳しています</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>コピー · 読み上げ</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>意味</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>展開されています</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>折りたたまれています</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>意味を読み上げ</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>例</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>意味が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>意味を調べています…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>1 行の説明</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>原文: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>展開されています</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>折りたたまれています</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>原文 · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>選択したテキストを読み上げ</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>%1 を読み上げ</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>「%1」を復元しました</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>「%1」はすでに完全に削除されています。</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>「%1」を復元できませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>「%1」を削除できませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>「%1」を削除しました</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>最近削除した項目</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>執筆やアプリで削除した下書きは、30 日間ここに保管された後、完全に削除されます。</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>このコンピューターで削除した下書きは、30 日間ここに保管された後、完全に削除されます。</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>アカウントの「最近削除した項目」を読み込めませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>下書きのタイトル</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>タイトルの後の本文</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>ここには何もありません。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>「%1」を復元</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>今すぐ削除…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>「%1」を今すぐ削除…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>「%1」を今すぐ削除しますか?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>復元することはできません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>今すぐ削除</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>新しいキーを押してください…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>報告を送信するにはサインインしてください</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>報告には無料アカウントが必要です。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>理由を選択</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>何が問題ですか? (任意)</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>何が問題ですか? (任意、500 文字まで)</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>報告を送信できませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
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
        <translation>選択範囲を置き換え</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>再チェック</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>この文を変更せずに、次の文に進みます。</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>書き換えるのは上のボックスだけで、ほかの場所は変わりません。</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>報告…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1（変更前: %2）</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>選択範囲を置き換え</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>ソース %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>この行は変更されたため、修正が合わなくなりました。</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>クリップボードにコピーできませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>アプリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>再度サインイン</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>サインイン — 無料です</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>AI ライティングパートナー</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto にアップグレード ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>執筆で開く</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 ·</source>
        <translation>%1 ·</translation>
    </message>
    <message>
        <source>Rewriting</source>
        <translation>書き換え中</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>テキストが変更されました</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>コピーされていません</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>書き込まれていません</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>最大 1 分ほどかかることがあります</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 では Parlavent がここに書き込めません。「コピー」でクリップボードに入ります。</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>このアプリでは Parlavent がここに書き込めません。「コピー」でクリップボードに入ります。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>プロファイルを編集…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>親しみやすい</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>もっとフォーマルに</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>感謝している</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>自信がある</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>もっと柔らかく</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>率直</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>フォーマル</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>もっとカジュアルに</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>カジュアル</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>自信がない</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>もっと確信を持って</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>謝罪的</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>謝罪を控えめに</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>せっかち</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>もっと温かく</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>冷たい</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>非難的</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>失望している</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>もっと前向きに</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 件の案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 件の提案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>選択範囲全体を置き換える案 %L1 件、%L1 件中 1 件目。提案の準備ができました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>文の提案 %L1 件、%L1 件中 1 件目。提案の準備ができました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>残りの案 %L1 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>残りの文の提案 %L1 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>さらに %L1 件の案、合計 %L2 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>さらに %L1 件の文の提案、合計 %L2 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: %2 を %3 に置き換え。ソース: %4。</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>案 %1 を読み上げ</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>文 %1 を読み上げ</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>メッセージ · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>書き換え</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>別の案</translation>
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
        <translation>1 時間一時停止</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>%1 でオフにする</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>位置をリセット</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Parlavent 選択ミニバー</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Parlavent 選択カード</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>SelectionPillCard</name>
    <message>
        <source>Open Write</source>
        <translation>執筆を開く</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>何も選択されていません。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>再度サインイン</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Parlavent にサインイン</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>ブラウザーでサインインを完了してください</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>ブラウザーのコードを貼り付け</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>サインインがタイムアウトしました</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>サインインできませんでした</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>サインインの有効期限が切れました。このコンピューター上のものは何も削除されていません。</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Free: すべての機能で 1 日 1,000 クレジット。プロファイルと下書きはデバイス間で同期されます。</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>完了すると更新されます。</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>開いたページでサインインしてから、コードをコピーしてここに貼り付けてください。</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>このコンピューターでは何も変更されていません。準備ができたらもう一度始めてください。</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>サインイン済み</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent に接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>そのコードは使えませんでした。もう一度貼り付けるか、最初からやり直してください。</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>変更はすぐに適用されます</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>次回のチェックから適用されます</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>すべてのアプリで動作します</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>%1 の設定に切り替えます。</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>ブラウザーを待っています</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>サインインの有効期限が切れました</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1 日 1,000 クレジット。</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>このコンピューターからプロファイル、下書き、キー、設定を削除し、Parlavent を初期状態から起動します。アカウントにあるものは、再度サインインすると戻ります。</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>一部の変更がアカウントに反映されておらず、失われます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 件の下書きがアカウントに反映されていません。サインアウトすると、このコンピューターから削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>執筆の同期がオフのため、%1 件の下書きはこのコンピューターにのみあります。サインアウトすると削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>同期済み · たった今</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>同期済み · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期しています…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>未同期 · オフライン</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>同期を続けるには再度サインインしてください</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>未同期 · 同期するにはプロファイルを削除してください</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>未同期 · まもなく再試行します</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>%1 のカスタム指示は、チェックで使われる上限の 200 文字に切り詰められました。</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>自分のキーで予測を使うにはサインインしてください。</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>手を止めるたびに段落が %1 に送信されます: あなたのキーで 1 リクエスト。</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Parlavent で予測を使うにはサインインしてください。</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>入力をやめてから 1 秒後に続きの語が表示されます。</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>%1 ではオフ</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>書き換えと翻訳</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>予測</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>執筆とプロファイル</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>利用できなくなるもの:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Parlavent からサインアウトしますか?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>ブラウザーが開きませんでした。リンクをコピーしてブラウザーで開いてください。</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>ブラウザーが開きませんでした</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>%1 の設定</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>設定のナビゲーション</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>アクセシビリティのアクセスを許可</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Parlavent が選択したテキストを読み取り、適用した修正をその場に書き戻せるようにします。</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>ガイドを読む ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>アクセシビリティのアクセスに関するガイドを読む</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>ブラウザーで Parlavent のドキュメントを開きます。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>アクセスを許可…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>デスクトップにアクセシビリティ機能をオンにするよう求めるか、その設定を開きます。</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>アクセスがオンになりました</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>設定での操作を待っています</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>画面のガイドに従ってください。このページが自動的に検知します。</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>ガイドをもう一度表示</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>まだうまくいきませんか? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>「アクセスを許可…」でオンにするか、設定を開きます。</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>そこで %1 をオンにしてください。</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>ここに戻ってください。このページが自動的に検知します。</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>このスイッチは Parlavent ではなくデスクトップのものです。いつでもそこでオフにできます。</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 戻る</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>できることを見る</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>例を使った 6 つの短いデモです。好きなだけお試しください。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>何も選択していない場合は、同じキーで新しい下書きが開きます。</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent は画面上部のシステムトレイにあります。</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>起動時に実行</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>執筆で試す</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>1 分もかからずに設定できます。その後は、書くときにいつでもそばにあります。</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>まだうまくいきませんか?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>可能性の高い対処法から順に並んでいます。アクセスがオンになると、このページがすぐに検知します。</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>アクセシビリティの設定をもう一度開き、スイッチがオンになっているか確認してください。</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>もう一度開く</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>ガイド付きで、デスクトップのアクセシビリティ設定をもう一度開きます。</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>それでもうまくいかない場合は、Parlavent を終了してもう一度開いてください。</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>設定を開けませんでした。自分で開いて %1 に移動してください。</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 戻る</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>できることを見る</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>現在の手順</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>いつでも閉じられます。システムトレイが進み具合を覚えています。</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Parlavent にサインイン</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1 日 1,000 クレジット。</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>ブラウザーが開きます。</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Parlavent に接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>ほかのアプリでチェックしたり入力したりした内容は Parlavent に送信されます。</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>サインインしました</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent はチェックをあなたのアカウントに切り替えられませんでした。</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>これから Parlavent はあなたのアカウントでチェックします。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ 戻る</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>サインインの有効期限が切れました。自分のキーを使うには、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>自分のキーを使うにはサインインしてください</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>AI ライティングパートナー</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>キーはこのコンピューターに保存されたままです。サインインすれば、無料でまた使えます。</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>サインインの有効期限が切れました。もう一度サインインすると、Parlavent はこのカードから再開します。</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>サインインすると、Parlavent はここから始まります。</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>自動チェックが、どのアプリでもその場で誤りを見つけます</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>選択したテキストを書き換え・翻訳</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>あなたが書く言語で動作します</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>再度サインイン</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>サインイン — 無料です</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>ブラウザーで %1 を開きます。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Free: 1 日 1,000 クレジット。</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>読み上げを停止</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>読み上げ</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>このコンピューターには %1 の音声がありません</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent、アップデートがあります</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent、セットアップ未完了</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent、%1 にアップデートしました</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Parlavent を開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>設定ファイルを読み込めませんでした。確認できるように %1 の隣に保管し、Parlavent は既定の設定で起動します。</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>%1 の設定ファイルを読み込むことも、退避することもできませんでした。このファイルが削除されるまで、設定の変更は保存されません。</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Parlavent の設定を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>候補 %1/%2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>候補 %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>文 %1/%2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>文 %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>選択範囲全体の案 %1/%2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>選択範囲全体の案 %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>現在、報告は一時停止しています。</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>現在送信できる報告はすべて送信されました。一つひとつの報告に感謝します。</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>現在、報告の上限に達しました。ありがとうございます。</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>報告を送信するにはサインインしてください</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>報告を送信できませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>この提案のどこが問題ですか?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>この書き換えのどこが問題ですか?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>この翻訳のどこが問題ですか?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>チェックで見落とされた誤りがありましたか?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>何が問題でしたか?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>誤りではなかった</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>翻訳が間違っている</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>書き換えが間違っている</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>修正が間違っている</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>意図が変わってしまった</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>トーンまたは言語が違う</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>トーンが違う</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>不快または有害</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>誤りを見落とした</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>依頼どおりにならなかった</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>間違っている、または作り話</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>断られるべきではなかった</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>理由を、この質問、テキスト、回答とともに Parlavent に送信します。問題の修正のため、Parlavent がそれらを読むことがあります。</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>理由と質問を Parlavent に送信します。テキストは送信しません。</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>理由を送信します。テキストやキーは送信しません。</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>理由を送信します。テキストは送信しません。修正のため、Parlavent がこのチェックを確認することがあります。</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>報告を送信しました。こうした報告はすべて確認されます。</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>報告を送信しました。こうした報告は質問機能の改善に役立ちます。</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>報告を送信しました。すべて確認されます。</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>報告を送信しました。ありがとうございます。</translation>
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
        <translation>理由を選ぶと送信されます。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>%1 件の修正の適用を元に戻す</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>テキストに戻る</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>このレビューを閉じずに、カーソルを元の位置に戻す</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>選択したテキストにフォーカスを戻します。レビューは開いたままです。</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>%1 件をすべて適用</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>すべて適用</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 件の修正を適用しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>前へまたは次へ</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>提案を閉じる</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>このチェックを完了できませんでした</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>あなたのテキスト</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>見落としがありましたか?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>別のモデルで再チェック</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>コピーしました — 「%1」の上に貼り付けてください</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 件の修正を適用しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 件の案の準備ができました。案 1/%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 件の提案の準備ができました。文 1/%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>ここまで 1 件。残りをチェックしています…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>ビジネス・金融</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>「%1」でも修正は同じです。プロファイルで変わるのはトーンで、文法ではありません。</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>問題は見つかりませんでした</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>表示する修正はありません</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>残りをチェックしています…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>提案の準備ができました</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>「%1」でもう一度チェックしています</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>%1 でチェック中</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>選択範囲をチェックしています…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 件の提案はレイアウトを変えてしまうため、表示していません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>さらに 1 件の提案はレイアウトを変えてしまうため、表示していません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>さらに %1 件の提案はレイアウトを変えてしまうため、表示していません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · 最大 1 分ほどかかることがあります</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>最大 1 分ほどかかることがあります</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>%1 が含まれているため、各部分を個別にチェックします。</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1、%2 でチェック</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>提案</translation>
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
        <translation>要約</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>文章プロファイル</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>デフォルトはコンピューターごとに保持されます。</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>執筆</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>下書きを、すべてのデバイスと Web で。</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>オフにした項目は、このコンピューターだけに保存されます。</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>印象</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>%1 に合っています</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>%1 にはやや不向き</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>%1 に合うトーンでテキストを書き換えます。</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (検出)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>翻訳元: %1。テキストの言語を選んでください</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>翻訳先: %1。翻訳する言語を選んでください</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>あなたの言語</translation>
    </message>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>From</source>
        <translation>翻訳元</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>その他の言語…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>プロファイルを編集…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>意味が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>%1 に翻訳</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>長すぎて翻訳できません</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>選択するテキストを減らしてください。</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>「%1」はすでに %2 です</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>短すぎて言語を判別できません。</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>翻訳するにはサインインしてください</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>%1 を何語に翻訳しますか?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>一度選ぶだけです。その後、ほかの言語は %1 に翻訳されます。</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>翻訳する語がありません</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>語を選択してください。</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>この 1 分間の翻訳が多すぎます。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Parlavent に接続できませんでした</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>この翻訳は送信されませんでした。翻訳を続けるには、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>この翻訳を完了できませんでした</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>略語</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>慣用句</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>決まり文句</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>用語</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>単語</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>文</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>ここまで 1 件。残りを翻訳しています…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>翻訳元</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>案 %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>案 %1/%2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>案 %1 を読み上げ</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>翻訳しています</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>サービスから</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>あなたのテキスト</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>サービス経由のため、書き戻しは行いません。代わりにコピーを使ってください。</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>コピーすると翻訳がクリップボードに入ります。</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 では Parlavent がここに書き込めません。「コピー」でクリップボードに入ります。</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>このアプリでは Parlavent がここに書き込めません。「コピー」でクリップボードに入ります。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>言語を選択…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>%1 に翻訳</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Velto にアップグレード ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>もっと必要ですか? お問い合わせください</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>ここでは選択範囲を読み取れません</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>コピーしてから、執筆に貼り付けてください。</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>執筆を開く</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>読んでいるページ</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>スペイン語 → 英語</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>前へまたは次へ</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>別のモデルで再チェック</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Parlavent で翻訳しています</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>この翻訳を完了できませんでした</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>理由を選ぶと送信されます。</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>テキストに戻る</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>選択したテキストにフォーカスを戻します。カードは開いたままです。</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>ソース %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>発音</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>新しい下書き</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent ヘルプ</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Parlavent を終了 · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent を終了</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>チェックしています…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>今日 1,000 クレジット中 212</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>どこでも Parlavent</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>デフォルトのブラウザーで開きます。</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>セットアップを完了</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>セットアップを完了、%1/%2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>サインイン…、%1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent をアップデート…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>セットアップを完了</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>ショートカットの問題</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>サインイン…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>入力中に下線を表示</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>1 時間一時停止</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>選択範囲をチェック</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>選択範囲を発音</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>新しい下書き</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Chrome と Edge 用 Parlavent</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Web 版 Parlavent</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>すべての Parlavent アプリ</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>アップデート済み</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>「アップデート済み」を閉じる</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Parlavent ヘルプ</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Parlavent を終了</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>%1 にアップデートしました</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>新機能 ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>%1 にアップデートしました、新機能</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>このバージョンの変更点を、Parlavent の変更履歴でデフォルトのブラウザーに開きます。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Parlavent をアップデート…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 が Parlavent に届いていません…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>選択範囲をチェック</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>選択範囲を発音</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>新規メッセージ · メール</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent をアップデート</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>このバージョンでは、チェック、書き換え、翻訳ができなくなりました。下書きと設定は安全です。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent をアップデート</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Parlavent をアップデート</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 が利用可能です</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>現在のバージョンは %1 です。Parlavent が新しいバージョンをダウンロードして検証し、再起動します。</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>現在のバージョンは %1 です。新しいバージョンはダウンロードページから入手してください。</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>インストールして再起動</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>リリースノート ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>このバージョンの変更点をデフォルトのブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>書き換えの候補数</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>表示する書き換えの数 (1〜10)。</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>Write</source>
        <translation>執筆</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>何か入力するか貼り付けてください…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>このまま閉じる</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>新しい下書き</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>「%1」は保存されていません</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 は保存されていません</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>このコンピューターの空き容量が不足しています。先にテキストをコピーするか、ウィンドウを開いたままにしてください。</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent はこのコンピューターに書き込めませんでした。先にテキストをコピーするか、ウィンドウを開いたままにしてください。</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>「%1」を復元できませんでした。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>「%1」を「最近削除した項目」に移動しました。</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>「%1」の削除を元に戻す</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>この下書きを保存できませんでした — このコンピューターの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>この下書きを保存できませんでした。</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>ここで開いたままになり、空き容量ができたら保存されます。</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>ここで開いたままになり、次に変更したときに保存されます。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%2 文字中 %1 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>1 回のチェックは約 %1 文字までです。</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>最初の %1 文字をチェック</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>または選択範囲を減らす</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>またはチェックしたい部分を選択</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>選択範囲をチェック</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>下書きをチェック</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>今日の残り: %2 クレジット中 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>選択範囲 · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>変更した段落は、入力をやめてから 1 秒後にチェックされます。リクエストごとにクレジットを消費します。</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>「%1」を復元できませんでした。このコンピュータに書き込めませんでした。書き込めるようになってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>下書き「%1」を開けませんでした。Drafts フォルダーにそのまま残っています。</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>それ以前</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 件の下書き</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>入力中</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>別のモデルで再チェック</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>レビューを閉じる</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>見落としがありましたか?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>「%1」を辞書に追加しました</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>チェックに使えるものがまだありません</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%2 から %1 件</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 がチェック中</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 が応答しませんでした</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>%1 秒でチェックしました</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>「適用」はこの下書きだけを変更します。%1 で元に戻せます。</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>サイドバーを非表示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>下書きを検索</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>2 か所で変更されました</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>下書きに戻る</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>最近削除した項目</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>過去 30 日間に削除した下書きです。復元できます。</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>アカウント内</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピューター上</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>新しい下書き</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>新しい下書き (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>下書きを削除</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>自動チェックをオンにしますか?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>すべての下書きで使用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>残り 1 日</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>残り %1 日</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>「%1」が %2 で変更されました</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>%1 から保存</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 件の下書き</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>新しい下書き</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>テキストを読み上げ</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>法律</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>正確でフォーマル、責任の所在に注意深い文体。煮え切らない印象を与えかねない曖昧な表現を指摘します。</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>医療・ヘルスケア</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>正確で、規制を意識した文体。臨床の場で誤解されかねない言い回しを指摘します。</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>テクノロジー・エンジニアリング</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>率直で簡潔な文体。専門用語はそのままにします。</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>ビジネス・金融</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>プロフェッショナルで成果重視、適度にフォーマルな文体。</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>マーケティング・クリエイティブ</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>説得力があり引き込まれる文体。柔軟なブランドボイスで、堅苦しさは控えめ。</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>学術・研究</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>フォーマルで、断定を慎重に避ける文体。「示唆する」と「証明する」のような区別を保ちます。</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>カスタマーサポート・サービス</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>温かく共感的な文体。専門用語より平易な言葉を優先します。</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>カジュアル・個人</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>くだけた文体。短縮形や日常的な言い回しはそのままにします。</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>行政・公共部門</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>フォーマルで、方針に配慮した文体。党派的な表現や、公式見解と受け取られかねない表現を指摘します。</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>教育・指導</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>明確で励ましがあり、年齢にふさわしい文体。平易で支えになる言い回しを優先します。</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>人事・組織運営</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>共感的でありながら、方針については正確な文体。評価、休暇、対立をめぐる危うい表現や配慮に欠ける表現を指摘します。</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>報道・編集</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>AP スタイル: 能動態で簡潔に。受動態の構文や、要点が埋もれたリードを指摘します。</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>営業・アウトバウンド</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>積極的で説得力のある文体。行動の呼びかけを弱める曖昧な表現を指摘します。</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>コンサルティング</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>構造化された経営層向けの簡潔な文体で、結論を先に述べます。まとまりのない論理展開を指摘します。</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>非営利・助成金申請</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>使命に基づき、資金提供者に向けて成果を重視する文体。漠然とした成果の主張を指摘します。</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>不動産</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>説得力がありながら事実に基づき、開示に配慮した文体。保証と受け取られかねない主張を指摘します。</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>ホスピタリティ・旅行</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>温かく、五感に訴え、おもてなしの心がある文体。平板で事務的な表現を指摘します。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>dictionary</name>
    <message>
        <source>Type to find a word. Add saves what you typed.</source>
        <translation>入力して語を検索します。「追加」で入力した語を保存します。</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>一致するものはありません。</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>スペースを含まない 1 語にしてください。</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>%1 文字以内の 1 語にしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>「%1」はすでに辞書にあります。</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>辞書には %1 語が登録されています。追加するには 1 語削除してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>まだアカウントにありません · オフライン</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>まだアカウントにありません · まもなく再試行します</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>「%1」を削除しました</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>辞書がいっぱいです。「%1」を戻すには、語を 1 つ削除してください。</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 語</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>デスクトップと同じ (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>デスクトップが自動起動の項目を変更しませんでした。デスクトップの自動起動の設定で手動で設定できます。</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>ログイン時に Parlavent を自動的に起動します。</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>%1 に切り替えるには Parlavent を再起動してください。</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>次回起動時に Parlavent は %1 に切り替わります。</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>プロファイルには名前が必要です。</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>「%1」という名前のプロファイルはすでにあります。</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — デフォルト</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>チェックはこのプロファイルで始まります。レビュー中に切り替えられます。</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>チェックはデフォルトの %1 で始まります。レビュー中に切り替えられます。</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>「%1」がデフォルトになります。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>最初の %1 文字だけが使われます。</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>プロファイルは %1 個までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>このプロファイルのコピーを作成</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>デフォルト設定でプロファイルを作成</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>チェックには少なくとも 1 つのプロファイルが必要です。</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>このプロファイルを削除</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>任意のアプリで、選択したテキストをチェックします。</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>押すとチェック</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>選択したテキストを翻訳します。チェックの回数は使いません。</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>押すと翻訳</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>各語の発音を示し、読み上げます。</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>押すと読み上げ</translation>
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
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>選択範囲を発音</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>選択範囲をチェック</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>デフォルトのキー</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>%1 はデスクトップがすでに使っているため、Parlavent に届きません。デスクトップのキーボード設定で変更するか、別のキーを記録してください。</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 は現在のキーボードレイアウトにないため、Parlavent では使えません。レイアウトを元に戻すか、別のキーを記録するか、トレイメニューの %2 を使ってください。</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>デスクトップが %1 を Parlavent に割り当てませんでした。ほかのアプリが使っている可能性があります。別のキーを記録するか、トレイメニューの %2 を使ってください。</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>%1 はデスクトップがすでに使っているため、Parlavent に届きません。デスクトップのキーボード設定で変更するか、別のキーを押してください。</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 はすでに %2 に使われています。別のキーを押してください。</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>%1 のショートカットを記録しています。新しいキーを押すか、Esc でキャンセルします。</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>%1 のショートカット、%2。押すと新しいショートカットを記録します。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>%1 へ</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>ほかの言語 → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>1 文ずつ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>チェック、翻訳、発音のショートカットを %1、T、P に戻します。</translation>
    </message>
</context>
</TS>
