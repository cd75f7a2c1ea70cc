<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>Có gì mới ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Mở nhật ký thay đổi của Parlavent với những gì đã thay đổi trong phiên bản này, trong trình duyệt mặc định của bạn.</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>Bạn biết mình muốn nói gì. Parlavent giúp bạn viết thật hay, bằng ngôn ngữ của bạn.</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>Chia sẻ kết quả ứng dụng ẩn danh</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>Tính năng tự động kiểm tra có hoạt động trong từng ứng dụng và phiên bản hay không. Không bao giờ gồm văn bản của bạn.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>Kiểm tra phiên bản Parlavent mới hơn.</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>Trợ giúp ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>Mở tài liệu của Parlavent trong trình duyệt mặc định của bạn.</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>Gửi phản hồi ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>Mở trang phản hồi của Parlavent trong trình duyệt mặc định của bạn.</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>Sao chép thông tin hỗ trợ</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>Sao chép phiên bản Parlavent, Linux và dịch vụ bạn dùng để kiểm tra, để dán vào khi bạn viết cho bộ phận hỗ trợ. Không có gì được gửi đi.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Lời cảm ơn</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>Liệt kê các dự án mã nguồn mở mà Parlavent được xây dựng trên đó.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>Cần Debian 12, Ubuntu 24.04 hoặc một bản Linux mới hơn có X11.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>Đang mở Cài đặt…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>Bật trợ năng</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent đọc văn bản của bạn qua tính năng trợ năng của màn hình nền. Parlavent có thể bật tính năng này giúp bạn.</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>Bật giúp tôi</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>Không có trong Cài đặt?</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>Đã bật rồi?</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>Tự bật</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>Một số màn hình nền không đặt công tắc này trong Cài đặt. Hãy chạy lệnh này trong cửa sổ dòng lệnh:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Quay lại</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>Đã bật nhưng vẫn đang chờ?</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>Màn hình nền khởi động tính năng trợ năng khi bạn đăng nhập.</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. Lưu công việc, sau đó đăng xuất rồi đăng nhập lại.</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. Mở lại **Parlavent**.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>Đã bật quyền truy cập</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>Đang đưa bạn trở lại Parlavent.</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>Các ứng dụng bạn đã mở trước đó có thể cần khởi động lại.</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>Hướng dẫn của Parlavent</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>Đã cấp quyền trợ năng. Giờ đây Parlavent có thể đọc văn bản bạn chọn trong các ứng dụng khác.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Cài đặt › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>Không mở được Cài đặt. Hãy vào %1.</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent có thể kiểm tra văn bản trong các ứng dụng khác.</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent không thể kiểm tra văn bản trong các ứng dụng khác cho đến khi bạn cấp quyền truy cập.</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>Mở Cài đặt ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Cấp quyền truy cập…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>Mở %1 trong Cài đặt, nơi bạn có thể tắt quyền truy cập.</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Mở cửa sổ thiết lập, nơi yêu cầu màn hình nền cấp quyền trợ năng.</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>Quyền trợ năng</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Đã cấp</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Chưa cấp</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>Mã đăng nhập</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Dán mã</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Không kết nối được với Parlavent. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>Mở trình duyệt của bạn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Sao chép liên kết đăng nhập, dành cho một trình duyệt khác với trình duyệt mặc định.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Đăng nhập bằng mã</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Nếu trình duyệt không thể quay lại Parlavent, trang web sẽ hiển thị một mã để dán vào đây.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>Đăng xuất…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>Tín dụng hôm nay</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>Quản lý gói đăng ký…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Nâng cấp lên Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>Mở gói của bạn trong trình duyệt.</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Mở trang nâng cấp trong trình duyệt.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>Tài khoản, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>Chuyển sang cài đặt Tài khoản.</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>Đã đăng nhập vào Parlavent.</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>Lời cảm ơn</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Thông báo của bên thứ ba</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>Bản Parlavent này thiếu các thông báo của bên thứ ba.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>Bật trong %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent đã là phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>Không kiểm tra được bản cập nhật. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Bản Parlavent này không có nguồn cập nhật. Bản cập nhật đến từ nơi bạn đã cài đặt.</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (Bản dựng %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>Theo cài đặt của màn hình nền, hoặc cố định Parlavent ở chế độ sáng hay tối.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Giao diện: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>Ngữ pháp, chính tả và giọng văn, được kiểm tra khi bạn gõ. Khi tắt, Kiểm tra ngay vẫn hoạt động.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Dự đoán khi gõ</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>Bật ở mọi nơi</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>Nút nổi trên văn bản đã chọn</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>Dịch và Đọc to bên cạnh đoạn bạn chọn bằng chuột. Không có gì được gửi đi cho đến khi bạn nhấn một nút.</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>Gồm ngữ cảnh xung quanh</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Gửi cả câu để chính xác hơn.</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>Tự động kiểm tra và nút nổi trên trang web đi kèm với tiện ích mở rộng.</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>Tải tiện ích mở rộng ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>Mở Chrome Web Store trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>Đã tắt trong</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>Không bao giờ hoạt động trong ô mật khẩu và trình quản lý mật khẩu, trình soạn thảo mã, cửa sổ dòng lệnh hay ứng dụng ngân hàng.</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>Thay đổi trong Cài đặt</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>Mở Cài đặt › Ứng dụng.</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**Ngữ cảnh xung quanh bật**: gửi cả câu để chính xác hơn.</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**Ngữ cảnh xung quanh tắt**: chỉ gửi những từ bạn chọn.</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>Gửi cả câu để chính xác hơn.</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>Ngữ cảnh xung quanh: bật</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>Ngữ cảnh xung quanh: tắt</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Có quá nhiều câu hỏi mà Parlavent không thể giúp. Hãy thử lại sau %n phút.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Đã dùng hết tín dụng hôm nay</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>Hỏi đang tạm dừng một lúc</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>Quá dài để hỏi</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>Giữ văn bản dưới %1 ký tự và câu hỏi dưới %2 ký tự.</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>Quá nhiều câu hỏi trong phút này</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>Hãy đợi một lát rồi thử lại.</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent đang xử lý các yêu cầu khác của bạn. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Không kết nối được với Parlavent</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>Không có gì bị tính. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>Không trả lời được câu hỏi này</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>Không có gì bị tính.</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent không thể giúp việc đó.</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>Hỏi trả lời về cuộc trò chuyện này: những gì đã được nói, quyết định hay hỏi, hoặc bất cứ điều gì về nó.</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>Hỏi trả lời về nội dung bạn đã chọn: nội dung nói gì, có nghĩa là gì, một ví dụ, hoặc bất cứ điều gì về nó.</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>Hỏi làm việc với văn bản của bạn: hãy yêu cầu viết, thay đổi hoặc giải thích văn bản.</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>Văn bản của bạn đã thay đổi từ lúc bạn hỏi. Hãy sao chép câu trả lời, hoặc hỏi lại.</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>Ứng dụng này không nhận nội dung Parlavent viết. Hãy sao chép rồi dán vào.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>Câu trả lời. %1</translation>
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
        <translation>Hỏi. Đang chờ câu trả lời.</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>Chèn bên dưới · Thay thế</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Câu trả lời</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>Không hoàn tất được câu trả lời này.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>Câu hỏi của bạn đã thay đổi. Nhấn Enter để nhận câu trả lời.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>Thay thế văn bản của bạn</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>Chèn bên dưới</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>Chèn câu trả lời bên dưới văn bản của bạn</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>Đọc to câu trả lời</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Báo cáo…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Nâng cấp lên Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Cần thêm? Hãy liên hệ với chúng tôi</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>Viết thư trả lời</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Viết tiếp</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Giải thích đơn giản</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Cho một ví dụ</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Tóm tắt cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>Trả lời tin nhắn bạn đã chọn</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>Viết tiếp từ chỗ văn bản kết thúc</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>Các ý chính, và điều được yêu cầu ở bạn</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>Các ý chính, để bạn đọc</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>Ý tưởng bằng lời lẽ dễ hiểu</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>Một ví dụ thực tế giúp hiểu rõ</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>Báo cáo…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>Giải thích đơn giản</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>Cho một ví dụ</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>Viết thư trả lời</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Viết tiếp</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>Hỏi về cuộc trò chuyện này…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>Hỏi điều khác…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>Hỏi về nội dung bạn đã chọn…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>Yêu cầu AI làm bất cứ điều gì với văn bản của bạn…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>Hỏi về cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>Hỏi về vùng chọn</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>Hỏi về văn bản của bạn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Hỏi</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Hoàn tất đăng nhập trong trình duyệt</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>Trang này sẽ tiếp tục khi bạn đã đăng nhập.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>Sao chép liên kết đăng nhập, dành cho một trình duyệt khác với trình duyệt mặc định.</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>Đăng nhập bằng mã</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>Nếu trình duyệt không thể quay lại Parlavent, trang web sẽ hiển thị một mã để dán vào đây.</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Dán mã từ trình duyệt</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Đăng nhập trên trang vừa mở, sau đó sao chép mã và dán vào đây.</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>Mã đăng nhập</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>Dán mã</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Không có gì thay đổi trên máy tính này. Hãy bắt đầu lại khi bạn sẵn sàng.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Trình duyệt không mở được. Hãy sao chép liên kết và mở trong trình duyệt.</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>Kiểm tra khi gõ?</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>Tự động kiểm tra đang bật</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>Nhận các bản sửa như thế này khi bạn gõ.</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>Nhận bản sửa khi bạn gõ.</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>Mỗi lần kiểm tra tốn tín dụng.</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>Tắt bất cứ lúc nào từ khay hệ thống.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>Đoạn văn bằng %1 này chưa được kiểm tra.</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>Không xác định được ngôn ngữ của đoạn văn này.</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>%1 chưa được kiểm tra khi gõ. Hãy chọn văn bản và nhấn phím tắt kiểm tra.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>Ngôn ngữ này chưa được kiểm tra khi gõ. Hãy chọn văn bản và nhấn phím tắt kiểm tra.</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>Ngôn ngữ này chưa được kiểm tra khi gõ. Hãy dùng Kiểm tra ngay hoặc phím tắt.</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Tắt trong %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Trong %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>Tóm tắt cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Tạm dừng 1 giờ</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Trong 1 giờ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>Tắt dự đoán</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>Trong ô văn bản này</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Đặt lại vị trí</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Báo cáo sự cố…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>Tiếp tục đăng nhập</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>Giờ đây %1 là mặc định</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Không lưu được sự đồng ý của bạn nên không có gì được gửi đi.</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>Đọc gì</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>Tóm tắt theo kiểu</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (Mặc định)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>Đặt “%1” làm mặc định</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Tóm tắt bằng</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>Từ tin chưa đọc</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>Từ tin nhắn cuối của bạn</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>%1 tin gần nhất</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>Theo chủ đề</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>Ý chính</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>Ai nói gì</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>Trên màn hình</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>Không có dòng chưa đọc</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>Không có gì sau đó</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>Chưa có ở đây</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>Không có trên màn hình</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 trên %2 tin nhắn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 tin nhắn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 tin nhắn là nhiều hơn mức một lần tóm tắt đọc được. Đã tóm tắt %2 tin mới nhất, từ %3: “%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>Tóm tắt gửi các tin nhắn trên màn hình trong %1, kèm tên người gửi, đến %2, bằng khóa của bạn.</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>Tóm tắt gửi các tin nhắn trên màn hình trong %1, kèm tên người gửi, đến AI của Parlavent để viết bản tóm tắt.</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>Tóm tắt cuộc trò chuyện này</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Đọc: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>Cuộn lên trong cuộc trò chuyện để đọc thêm</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>Tóm tắt bằng ngôn ngữ khác</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>Tóm tắt theo kiểu: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>Trước bản tóm tắt trò chuyện đầu tiên</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>Tôi đồng ý chia sẻ tin nhắn trò chuyện để tóm tắt.</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>Không lưu được sự đồng ý của bạn nên không có gì được gửi đi.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>Không có tin nhắn nào để đọc ở đây</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>Hãy chọn các tin nhắn, rồi dùng Hỏi › Tóm tắt.</translation>
    </message>
    <message>
        <source>Chat: %1</source>
        <translation>Trò chuyện: %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Couldn’t tell who wrote each message</source>
        <translation>Không xác định được ai đã viết từng tin nhắn</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>Còn quá ít để tóm tắt. Hãy chọn các tin nhắn và Hỏi về chúng.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Bản tóm tắt</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Cập nhật Parlavent</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>Quá nhiều yêu cầu đến %1. Hãy đợi một lát rồi thử lại.</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 đang bận. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 chưa được kết nối.</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 không chấp nhận khóa của bạn.</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>Số dư %1 của bạn đã hết</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 không cung cấp mô hình này.</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>Không kết nối được với %1. Hãy kiểm tra kết nối và thử lại.</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Văn bản này chưa được kiểm tra</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Không đọc được cài đặt dịch vụ AI của bạn</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Thiết lập trong Cài đặt › Mô hình.</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Thêm lại trong Cài đặt › Mô hình.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Nạp thêm số dư rồi thử lại.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Chọn mô hình khác trong Cài đặt › Mô hình.</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 đã từ chối kiểm tra văn bản này.</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Tự động kiểm tra bắt lỗi ngay lập tức, trong mọi ứng dụng</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Viết lại hoặc dịch nội dung bạn chọn</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Hoạt động với các ngôn ngữ bạn viết</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Đám mây</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>Kiểm tra nhận tối đa khoảng %1 ký tự. Hãy mở trong Write để kiểm tra toàn bộ.</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>Hãy chọn tối đa khoảng %1 ký tự.</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>Tự động kiểm tra tạm dừng đến ngày mai, khi tín dụng của bạn được cấp lại.</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>Tự động kiểm tra tạm dừng đến %1, khi tín dụng của bạn được cấp lại.</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>Bạn đã dùng hết %1 tín dụng của hôm nay.</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>Bạn đã dùng hết tín dụng của hôm nay.</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>Tín dụng sẽ được cấp lại lúc %1.</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>Tín dụng sẽ được cấp lại vào ngày mai.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc. Hãy đăng nhập lại, và Parlavent sẽ bắt đầu ngay tại đây, trong thẻ này.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Hãy đăng nhập và Parlavent sẽ bắt đầu tại đây.</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>khóa của bạn</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>tài khoản của bạn</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>không có khóa</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 không chấp nhận khóa của bạn.</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 chưa được kết nối.</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 không cung cấp mô hình này.</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Không hoàn tất được lần kiểm tra này</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>Đăng nhập để kiểm tra với Parlavent</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>Miễn phí, với 1.000 tín dụng mỗi ngày.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Đăng nhập để dùng khóa của riêng bạn</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Khóa của bạn vẫn ở trên máy tính này. Bạn có thể dùng lại khóa sau khi đăng nhập, miễn phí.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc. Hãy đăng nhập lại để dùng khóa của riêng bạn.</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>Phiên đăng nhập của bạn trên máy tính này đã kết thúc</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>Lần kiểm tra này chưa được gửi. Hãy đăng nhập lại để tiếp tục kiểm tra với Parlavent.</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>Đã dùng hết tín dụng hôm nay</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent đang xử lý các yêu cầu khác của bạn. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>Quá dài để kiểm tra</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>Quá dài để kiểm tra một lần</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>Văn bản này chưa được kiểm tra</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>Không đọc được cài đặt dịch vụ AI của bạn</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>Không có gì được gửi đi. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>Cập nhật Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Phiên bản này không còn kiểm tra, viết lại hay dịch được nữa. Bản nháp và cài đặt của bạn vẫn an toàn.</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>Cập nhật Parlavent…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>Thêm lại trong Cài đặt › Mô hình.</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>Thiết lập trong Cài đặt › Mô hình.</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>Chọn mô hình khác trong Cài đặt › Mô hình.</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>Nạp thêm số dư rồi thử lại.</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>Tạm dừng khi chế độ nhập an toàn đang bật.</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Trợ lý viết AI của bạn</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Miễn phí: 1.000 tín dụng mỗi ngày.</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>Tín dụng được tính theo lượng nội dung AI của Parlavent đọc và viết cho bạn: kiểm tra một câu tốn vài tín dụng, một bản dịch dài tốn nhiều.</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>Miễn phí khi có tài khoản.</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>Hãy kiểm tra thông tin chi tiết và địa chỉ của dịch vụ AI: HTTPS, hoặc HTTP trên máy tính này.</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln tín dụng mỗi ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 trên %Ln tín dụng hôm nay</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>Đặt lại hằng ngày</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>Đặt lại lúc %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Đã đăng xuất</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>Hãy đăng nhập lại để tiếp tục kiểm tra với Parlavent.</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, đã đăng xuất. %1. %2</translation>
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
        <translation>Mở %1 trong trình duyệt của bạn.</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>Tài khoản của bạn</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Không có khóa</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent sao chép vùng chọn mỗi lần bạn nhấn, rồi trả lại nội dung bảng tạm của bạn.</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>Bất kỳ dịch vụ nào tương thích với OpenAI hoặc Anthropic, qua HTTPS, hoặc HTTP trên máy tính này, chẳng hạn Ollama.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>Gốc API</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>Địa chỉ mới sẽ xóa khóa đã lưu. Hãy nhập lại khóa sau khi lưu.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>Tiêu đề khóa</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>Mô hình — mỗi dòng một id | Tên</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>Biến môi trường (không bắt buộc)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>Tiêu đề bổ sung</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>Tên: giá trị</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>Gỡ dịch vụ AI…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>Gỡ %1?</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>Thông tin chi tiết và khóa đã lưu của dịch vụ sẽ bị xóa khỏi máy tính này.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>Cổng của tôi</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>Xem %1 hoạt động thế nào</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 trên 1: thay %2 bằng %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Chính tả</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Ngữ pháp</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Đọc to bản sửa %1</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>Phát âm</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Tiếng Anh Mỹ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Chậm</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>Đóng gợi ý</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Đọc to</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Nghĩa</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Đang tìm nghĩa…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>Đóng gợi ý</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Văn bản của bạn</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Từ:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (phát hiện)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Sang:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>Văn bản của bạn · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Bản gốc · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Đọc to</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>Thêm “%1” vào từ điển của bạn</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>Đã thêm “%1” vào từ điển của bạn</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>Hoàn tác việc thêm %1</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Từ điển của bạn có %1 từ. Hãy xóa bớt một từ trong Cài đặt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>Hoàn tác việc xóa %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>Từ điển của bạn</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>Tự động kiểm tra bỏ qua những từ này, trên mọi thiết bị của bạn.</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>Thêm hoặc tìm một từ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>Chưa có từ nào.</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>Từ:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>Sang:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent không bao giờ đọc ô mật khẩu.</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent không bao giờ đọc %1.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>máy tính Windows của bạn</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>máy Mac của bạn</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>một máy tính Linux khác</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>trình duyệt của bạn</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>tài khoản của bạn</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>Không đọc được vùng chọn trong %1 — hãy viết hoặc dán vào đây.</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>Không đọc được vùng chọn — hãy viết hoặc dán vào đây.</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>Dán vào đây, rồi nhấn %1 để dịch.</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>Đã cập nhật với các thay đổi từ %1 lúc %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>Chưa chọn gì — hãy viết hoặc dán vào đây.</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent không đọc cửa sổ của chính nó — hãy viết hoặc dán vào đây.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>Một bản nháp chứa tối đa 100.000 ký tự. Phần còn lại không được dán.</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>Một bản nháp chứa tối đa 100.000 ký tự. Hãy xóa bớt văn bản để gõ tiếp.</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Nâng cấp lên Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>Mở trang bảng giá trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>Không truy cập được các ứng dụng khác</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>Bạn vẫn có thể kiểm tra văn bản ở đây.</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Cấp quyền truy cập…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>Mở cửa sổ thiết lập, nơi yêu cầu màn hình nền cấp quyền trợ năng.</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>Những chỗ khác nhau được tô sáng. Không có gì bị mất cho đến khi bạn chọn.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Trên máy tính này</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>Chưa có trong tài khoản của bạn</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>Giữ cả hai sẽ lưu bản của bạn thành một bản nháp mới.</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>Dùng bản đã lưu</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Giữ bản của tôi</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Giữ cả hai</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>Bản nháp</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>Gõ hoặc dán văn bản, rồi chọn Kiểm tra bản nháp. Nhấn Ctrl-Enter để kiểm tra mà không rời khỏi văn bản.</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>Chạy cùng kiểu kiểm tra mà Parlavent dùng cho văn bản đã chọn.</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>Kiểm tra bản nháp, không khả dụng</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Kiểm tra bản nháp</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>chưa có gì để kiểm tra</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>Sao chép bản nháp</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>Sao chép toàn bộ bản nháp.</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>Bản nháp mới</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (bản của bạn)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Hình ảnh này lớn hơn 10 MB.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Hiện không thể thêm hình ảnh. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>Hình ảnh của bạn đã dùng hết %1 của gói Miễn phí. Hãy xóa bớt, hoặc nâng cấp lên Velto.</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>Hình ảnh của bạn đã dùng hết dung lượng. Hãy xóa bớt để thêm ảnh mới.</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n hình ảnh chưa có trong tài khoản của bạn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>Chỉ giữ trên máy tính này: được viết khi một tài khoản khác đang đăng nhập</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Đã thay đổi ở hai nơi</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Quá dài để đồng bộ (%1 trên %2 ký tự)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Chưa có trong tài khoản của bạn · sắp thử lại</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Chưa có trong tài khoản của bạn · ngoại tuyến</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>Hình ảnh không khả dụng</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>Chưa tải lên.</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>Chưa tải hình ảnh</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>Không dán được %n hình ảnh. Hãy sao chép riêng từng ảnh, rồi dán vào đây.</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>Hình ảnh này lớn hơn 10 MB.</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>Một bản nháp chứa tối đa 50 hình ảnh.</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>Hiện không thể thêm hình ảnh. Hãy thử lại sau.</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Phát âm vùng chọn</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Kiểm tra vùng chọn</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>Chọn văn bản trong bất kỳ ứng dụng nào.</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>Chọn %1 trong khay hệ thống.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>Nhấn %1.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>Minh họa: bạn gõ rồi dừng lại, và những từ tiếp theo hiện ra sau con trỏ bằng màu xanh. Tab nhận một từ, Shift-Tab nhận phần còn lại, còn gõ tiếp sẽ bỏ qua chúng.</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>Gõ, rồi dừng lại sau một dấu cách.</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>Những từ tiếp theo hiện ra sau con trỏ, bằng màu xanh.</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab nhận một từ.</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Shift-Tab nhận phần còn lại. Cứ gõ tiếp để bỏ qua chúng.</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>Minh họa: bạn gõ rồi dừng lại, và một lỗi được gạch chân. Nhấp vào gạch chân sẽ hiện bản sửa, và Chấp nhận sẽ đưa bản sửa vào.</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>Gõ như bạn vẫn thường gõ.</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>Dừng lại, và Parlavent sẽ kiểm tra đoạn văn.</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>Nhấp vào một gạch chân để xem bản sửa, rồi chọn Chấp nhận.</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>Minh họa: chọn văn bản bằng chuột sẽ hiện nút nổi bên cạnh. Dịch hiện bản dịch, còn nút loa đọc to văn bản.</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>Nhấn Dịch, hoặc %1 để nghe đọc to.</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>Chọn văn bản bằng chuột.</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>Nút nổi hiện ra bên cạnh.</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>Minh họa: một từ trong tin nhắn nhận nghĩa thông thường, rồi nghĩa của nó trong câu đó.</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>Chọn một từ bạn đang đọc.</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>Đứng riêng, từ đó nhận nghĩa phổ biến nhất.</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>Khi bật ngữ cảnh xung quanh, câu chứa từ đó cũng được gửi đi.</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>Giờ đây từ đó nhận nghĩa mà nó có ở đây.</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>Chấp nhận hoặc bỏ qua từng thay đổi.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>Minh họa: chọn văn bản rồi chọn %1 trong khay hệ thống, sau đó chấp nhận hoặc bỏ qua từng thay đổi.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>Minh họa: chọn văn bản rồi nhấn %1, sau đó chấp nhận hoặc bỏ qua từng thay đổi.</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>Chọn một bản dịch, và bản dịch sẽ thay thế vùng chọn của bạn.</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>Minh họa: chọn văn bản rồi chọn %1 trong khay hệ thống, sau đó chọn một bản dịch để thay thế.</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>Minh họa: chọn văn bản rồi nhấn %1, sau đó chọn một bản dịch để thay thế.</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>Minh họa: chọn các từ rồi chọn %1 trong khay hệ thống để xem cách phát âm từng từ. Phát sẽ đọc to chúng.</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>Minh họa: chọn các từ rồi nhấn %1 để xem cách phát âm từng từ. Phát sẽ đọc to chúng.</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>Chọn các từ.</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>Xem cách phát âm từng từ, và nhấn Phát để nghe.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 từ</numerusform>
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
        <translation>Cấp %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Đậm</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Nghiêng</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gạch ngang</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Danh sách dấu đầu dòng</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Danh sách đánh số</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Danh sách kiểm</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Trích dẫn</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Tiêu đề %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>Chỉ áp dụng cho menu và cửa sổ của Parlavent. Dù sao Parlavent vẫn kiểm tra mọi ngôn ngữ bạn viết.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Khởi chạy lại ngay</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Chạy khi khởi động</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent báo cho bạn khi có bản cập nhật sẵn sàng. Bạn chọn lúc cài đặt.</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>Thay đổi trong Hồ sơ ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>Trong khi ghi phím tắt mới</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc để hủy. Các phím mà màn hình nền đã dùng sẽ bị từ chối.</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>Các thao tác tương tự, không cần phím</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>Menu khay hệ thống</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>Kiểm tra, Dịch và Phát âm vùng chọn.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>Mở ra khi không có gì được chọn.</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>Mặc định: Ctrl+Shift+Super+D, T và P.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>Hỏi</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Văn bản của bạn</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Đọc to văn bản đã chọn</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>Parlavent trong %1: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>Parlavent trong %1</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, đang kiểm tra</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent không thể gạch chân văn bản trong %1</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 gợi ý</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>Trước hoặc sau</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent chưa thử nghiệm ứng dụng này</translation>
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
        <translation>Giọng văn</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Chính tả</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Ngữ pháp</translation>
    </message>
</context>
<context>
    <name>InlineIssue</name>
    <message>
        <source>Tone</source>
        <translation>Giọng văn</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Chính tả</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Ngữ pháp</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>Gạch chân trước hoặc sau</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>Giữ nguyên chỗ này và chuyển sang chỗ tiếp theo.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Báo cáo…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Chấp nhận tất cả %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Hoàn tác việc chấp nhận %1 bản sửa</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: “%2” thành “%3”</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 trên %3: thay %4 bằng %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>Văn bản này đã thay đổi — bản sửa không còn phù hợp.</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>Đọc to bản sửa %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 điểm trong tin nhắn này</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>Đã chấp nhận %L1 bản sửa</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (trước đây: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>Chấp nhận tất cả</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>Gạch chân của Parlavent</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>Huy hiệu Parlavent</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>Nút nổi viết lại của Parlavent</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>Hỏi AI về vùng chọn</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Hỏi</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>Viết lại</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>Viết lại vùng chọn</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Dừng đọc</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>Đọc to vùng chọn</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Thay thế vùng chọn</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Báo cáo…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Từ %1. Chọn ngôn ngữ của văn bản</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Sang %1. Chọn ngôn ngữ cần dịch sang</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>phát hiện</translation>
    </message>
    <message>
        <source>default</source>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>gần đây</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Dịch sang</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>Ngôn ngữ khác</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Không hoàn tất được lần kiểm tra này</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Không hoàn tất được bản dịch này</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>Đã có 1. Đang kiểm tra phần còn lại…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>Đã có 1. Đang dịch phần còn lại…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>Đang dịch phần còn lại…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Đang kiểm tra phần còn lại…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Đang dịch với Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>Đang viết lại với %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>Đang viết lại…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>Đọc to phương án %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Thay thế vùng chọn</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Đọc to</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Báo cáo</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 phương án</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>Đang dịch phần còn lại… Việc này có thể mất đến một phút.</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>Đang kiểm tra phần còn lại… Việc này có thể mất đến một phút.</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>Đang dịch với Parlavent. Việc này có thể mất đến một phút.</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>Đang viết lại với %1… Việc này có thể mất đến một phút.</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>Đang viết lại… Việc này có thể mất đến một phút.</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>Viết lại</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>Trước hoặc sau</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Dịch lại với</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>Viết lại lần nữa với</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Đã chọn: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Đang mở rộng</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Đang thu gọn</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Đọc to văn bản đã chọn</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Không hoàn tất được bản dịch này</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Không hoàn tất được lần kiểm tra này</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>Không nhận được cách viết nào khác.</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Nâng cấp lên Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Cần thêm? Hãy liên hệ với chúng tôi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>Mở trang nâng cấp trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>Soạn email gửi bộ phận hỗ trợ của Parlavent trong ứng dụng thư của bạn.</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Cập nhật Parlavent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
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
        <translation>Space</translation>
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
        <translation>Tìm ngôn ngữ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>Không có ngôn ngữ nào khớp với “%1”.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Giờ đây Parlavent sẽ tự động khởi động khi bạn đăng nhập vào máy tính này.</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>Gợi ý đã sẵn sàng</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Đang kiểm tra với %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>Đang kiểm tra văn bản…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Không có bản sửa nào để hiển thị</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Không tìm thấy vấn đề nào</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>Đã bỏ ra %1 gợi ý làm thay đổi định dạng.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>Đã bỏ ra thêm 1 gợi ý làm thay đổi định dạng.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>Đã bỏ ra thêm %1 gợi ý làm thay đổi định dạng.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>Đã mở Write. Gõ hoặc dán văn bản, rồi chọn Kiểm tra bản nháp.</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Vẫn thoát</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>Đang dùng</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Sửa…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Sửa %1</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Chọn mô hình</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>Mô hình cho %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>Kích hoạt %1</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>Từ đó các lần kiểm tra sẽ gửi văn bản đã chọn đến %1.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Hủy kích hoạt</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>Hủy kích hoạt %1</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>Ngừng kiểm tra với %1. Khóa của dịch vụ vẫn được lưu.</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>Ngừng kiểm tra với %1.</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Thiết lập…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>Thiết lập %1</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>Thêm khóa cho %1. Dịch vụ này cũng hoạt động khi không có khóa.</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>Hướng dẫn cách kết nối %1.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>Ngắt kết nối %1</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>Xóa khóa đã lưu cho %1.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>Đăng nhập để dùng Parlavent Engine</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>Dùng $%1</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>Được đọc mỗi lần gửi yêu cầu, không bao giờ sao chép</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>Đăng nhập để dùng khóa của riêng bạn.</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>Không kết nối được. Hãy kiểm tra khóa rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>Khóa API</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>Khóa API của %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>Dán khóa của bạn</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>Lấy khóa từ %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>Mở trang khóa API của %1 trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>Tìm hiểu thêm ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>Tìm hiểu thêm về khóa của riêng bạn</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Mở tài liệu của Parlavent trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>Dùng $%1 thay thế</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>Đọc %1 mỗi lần gửi yêu cầu mà không sao chép giá trị.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>Tìm mô hình</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>Tìm mô hình và dịch vụ AI</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>Sửa dịch vụ AI</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>Thêm dịch vụ AI</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Không có gì khớp với “%1”</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>Với tài khoản Parlavent của bạn</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Đã đăng xuất</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>chưa kết nối</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>đăng nhập để dùng</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 đang hoạt động. Giờ đây các lần kiểm tra sẽ gửi văn bản đã chọn đến %1.</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>Đã hủy kích hoạt %1. Các lần kiểm tra không còn gửi văn bản đã chọn đến %1.</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>Đã kết nối %1.</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>Đã lưu. Không kiểm tra được khóa với %1.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>Đã ngắt kết nối %1.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>Đã gỡ %1.</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>Không thay đổi được %1. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Tương thích Anthropic</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Tương thích OpenAI</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 chỉ được %2 đọc. Hãy dùng tên khác.</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 thường thuộc về một dịch vụ khác.</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>Hãy dùng tên kết thúc bằng _KEY hoặc _TOKEN.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>Văn bản và khóa của bạn sẽ được gửi đến %1, trên máy tính này.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>Văn bản và khóa của bạn sẽ được gửi đến %1, trong mạng cục bộ của bạn.</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>Văn bản và khóa của bạn sẽ được gửi đến %1.</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP chỉ dành cho dịch vụ trên máy tính này. Hãy dùng https://.</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>Đã có một dịch vụ AI với ID này. Hãy chọn ID khác.</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>Thêm dịch vụ AI…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>Dịch vụ AI</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>Đang kiểm tra với</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>Kiểm tra với %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>Tài khoản Parlavent của bạn</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>Bản nháp mới</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>Những gì một bản nháp có khi bắt đầu. Mỗi bản nháp vẫn có thể bật hoặc tắt chúng.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>Ngữ pháp, chính tả và giọng văn, được kiểm tra khi bạn gõ. Mỗi lần kiểm tra tốn tín dụng.</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>Dự đoán khi gõ</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>Những từ tiếp theo sau con trỏ, trong Write trên web.</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ Của bạn</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1, trên tài khoản của bạn</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent cho Chrome và Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>Tự động kiểm tra trên mọi trang web</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>Thêm ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent trên web</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>Viết từ bất kỳ máy tính nào</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>Mở ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Mọi ứng dụng Parlavent</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Mọi ứng dụng</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, trình duyệt và web</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>Xem tất cả ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>Dùng Parlavent trên</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Mở trong trình duyệt mặc định của bạn.</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>Vùng kéo của Parlavent</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>Trả lời · Mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>Nhận một từ</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>Nhận phần còn lại</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>Dự đoán của Parlavent</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>Dự đoán đã tắt trong ô này</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>Gợi ý: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>Dự đoán tạm dừng ở đây cho đến %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Cảm ơn bạn. Parlavent đọc mọi báo cáo như thế này.</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Hiện đang tạm dừng nhận báo cáo.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Tạm thời đã đạt giới hạn báo cáo. Cảm ơn bạn!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Đăng nhập để gửi báo cáo</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Không gửi được báo cáo. Hãy kiểm tra kết nối rồi thử lại lần nữa.</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>Báo cáo sự cố trong %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>Gửi %1, %2 và cách tự động kiểm tra hoạt động ở đó. Không bao giờ gồm văn bản của bạn.</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>Gửi %1 %2, %3 và cách tự động kiểm tra hoạt động ở đó. Không bao giờ gồm văn bản của bạn.</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>Cảm ơn bạn. Parlavent đọc mọi báo cáo như thế này.</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>Thêm ghi chú (không bắt buộc)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>Mở một hồ sơ để sửa. Hồ sơ mặc định là nơi các lần kiểm tra bắt đầu.</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>Mới…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Xóa…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>Các lần kiểm tra bắt đầu với hồ sơ này</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>Bắt đầu mọi lần kiểm tra với hồ sơ này</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Tên hồ sơ</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>Ngữ cảnh viết</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>Đặt giọng văn cho các gợi ý.</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>Chỉ thay đổi giọng văn, không bao giờ thay đổi ngữ pháp hay chính tả.</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>Số phương án viết lại</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>Số phiên bản mà Viết lại đưa ra cho bạn.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Hướng dẫn tùy chỉnh</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>Chỉ định hướng giọng văn.</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>Định hướng giọng văn của các gợi ý. Kiểm tra ngữ pháp vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>Không bắt buộc: giọng văn và phong cách của bạn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>Hồ sơ của tôi</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Hồ sơ mới</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Bản sao %1</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Hồ sơ: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>Kiểm tra lại cùng văn bản với một hồ sơ khác.</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>bản nhỏ gọn</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>Có IPA cho các từ tiếng Anh. Phát sẽ đọc bằng %1.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>Không có IPA cho %1. Phát vẫn đọc được từ này.</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>Không có IPA cho %1. Phát vẫn đọc được các từ này.</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>Tiếng Anh Mỹ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 từ</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>Có IPA cho các từ tiếng Anh.</translation>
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
        <translation>Phát âm</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Chậm</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Giọng đọc</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>Đọc to trên máy tính này</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Quay lại văn bản</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Không đọc được vùng chọn ở đây</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>Không có gì để kiểm tra ở đây: chỉ có số, hình ảnh hoặc mã.</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>**Trợ lý viết AI** của bạn
Làm việc thông minh hơn. **Hoàn thành nhiều việc hơn.**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>Thiết lập Parlavent</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>Công nghệ hỗ trợ</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>Trong %1, hãy bật %2.</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>Không mở được Cài đặt. Hãy vào %1.</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>Mở lại %1 trong Cài đặt, kèm hướng dẫn.</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Viết lại</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Dự đoán</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>Lỗi được gạch chân khi bạn gõ, trong mọi ứng dụng. **Nhấp vào gạch chân, rồi chọn Chấp nhận.**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**Chọn văn bản trong bất kỳ ứng dụng nào và nhấn phím tắt của bạn** để kiểm tra toàn bộ một lần. Hãy nhấn ngay bây giờ, hoặc nhấp vào các phím.</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**Chọn chính câu chữ của bạn và nhấp Viết lại** để có một cách diễn đạt khác.</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**Chọn văn bản bạn đang đọc và nhấp Dịch.** Mọi ngôn ngữ.</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>Những từ tiếp theo hiện ra sau một lúc dừng. **Nhấn Tab để nhận một từ, Shift-Tab để nhận tất cả.**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**Nhấp vào huy hiệu trong ô soạn tin của cuộc trò chuyện** để nắm lại những gì bạn đã bỏ lỡ.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>Chưa mở</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 trên %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>Bật Parlavent trong các ứng dụng khởi động của màn hình nền.</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>Không thay đổi được mục khởi động. Bạn có thể đặt trong các ứng dụng khởi động của màn hình nền.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>Tự động khởi động Parlavent khi bạn đăng nhập vào máy tính này.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Bạn đã sẵn sàng</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>Gần xong rồi</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>Chọn văn bản ở bất cứ đâu và nhấn phím tắt của bạn, Parlavent sẽ kiểm tra giúp bạn.</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>Việc kiểm tra cần đăng nhập vào tài khoản Parlavent của bạn. Hãy đăng nhập, rồi chọn văn bản ở bất cứ đâu và nhấn phím tắt của bạn.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>Đăng nhập đã hết thời gian chờ</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Không đăng nhập được</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Không kết nối được với Parlavent. Hãy thử lại.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Mã đó không dùng được. Hãy dán lại, hoặc bắt đầu lại.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Đã đăng nhập</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Mở %1 trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 không chia sẻ nội dung bạn chọn. Hãy sao chép, rồi dán vào Write.</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 tín dụng mỗi ngày, dùng chung cho mọi thiết bị của bạn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>Đọc bằng</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>Đọc bằng: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Đọc to</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Báo cáo…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>Kéo để di chuyển</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Đang dịch với Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>Dịch lại với</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>Kéo để đổi kích thước. Nhấp đúp để về kích thước thông thường.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Đang dịch với Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>Sao chép · Đọc to</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>Nghĩa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Đang mở rộng</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>Đang thu gọn</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>Đọc to nghĩa</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ví dụ</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Không tìm được nghĩa.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>Đang tìm nghĩa…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>Lời giải thích dài một dòng</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>Bản gốc: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Đang mở rộng</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Đang thu gọn</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Bản gốc · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>Đọc to văn bản đã chọn</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>Đọc to %1</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>Đã khôi phục “%1”</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>“%1” đã bị xóa vĩnh viễn.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>Chưa khôi phục được “%1”. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>Chưa xóa được “%1”. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>Đã xóa “%1”</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>Đã xóa gần đây</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>Các bản nháp bị xóa trong Write hoặc trong các ứng dụng sẽ ở đây 30 ngày, sau đó bị xóa vĩnh viễn.</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>Các bản nháp bị xóa trên máy tính này sẽ ở đây 30 ngày, sau đó bị xóa vĩnh viễn.</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>Không tải được Đã xóa gần đây trong tài khoản của bạn. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>Tiêu đề của bản nháp</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>Nội dung sau tiêu đề</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Không có gì ở đây.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>Khôi phục “%1”</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>Xóa ngay…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>Xóa ngay “%1”…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>Xóa “%1” ngay?</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>Bản nháp này không thể khôi phục.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>Xóa ngay</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>Nhấn các phím mới…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>Đăng nhập để gửi báo cáo</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>Báo cáo cần một tài khoản miễn phí.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>Chọn một lý do</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>Có gì sai? Không bắt buộc</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>Có gì sai? Không bắt buộc, tối đa 500 ký tự</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Không gửi được báo cáo. Hãy kiểm tra kết nối rồi thử lại lần nữa.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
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
        <translation>Thay thế vùng chọn</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>Giữ nguyên câu này và chuyển sang câu tiếp theo.</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>Chỉ viết lại ô phía trên — không ở nơi nào khác.</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Báo cáo…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (trước đây: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>Thay thế vùng chọn</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Nguồn %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>Dòng này đã thay đổi — bản sửa không còn phù hợp.</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>Không sao chép được vào bảng tạm.</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>Không ghi được vào %1.</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>Không ghi được vào ứng dụng.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Đăng nhập lại</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Đăng nhập — Miễn phí</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Trợ lý viết AI của bạn</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Nâng cấp lên Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>Mở trong Write</translation>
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
        <translation>Đang viết lại</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>Văn bản đã thay đổi</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Chưa sao chép</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Chưa ghi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Việc này có thể mất đến một phút</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 không cho Parlavent ghi vào đây. Sao chép sẽ đưa nội dung vào bảng tạm.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Ứng dụng này không cho Parlavent ghi vào đây. Sao chép sẽ đưa nội dung vào bảng tạm.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Sửa hồ sơ…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Thân thiện</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>Trang trọng hơn</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>Trân trọng</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>Tự tin</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>Nhẹ nhàng hơn</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Thẳng thắn</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Trang trọng</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>Thoải mái hơn</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Thoải mái</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>Thiếu chắc chắn</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>Chắc chắn hơn</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>Hối lỗi</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>Bớt xin lỗi</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Thiếu kiên nhẫn</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>Ấm áp hơn</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Lạnh lùng</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>Buộc tội</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>Thất vọng</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>Tích cực hơn</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 đề xuất</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 gợi ý</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 đề xuất thay thế toàn bộ vùng chọn, mục 1 trên %L1. Gợi ý đã sẵn sàng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 gợi ý cho câu, mục 1 trên %L1. Gợi ý đã sẵn sàng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>Còn %L1 đề xuất</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>Còn %L1 gợi ý cho câu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>Thêm %L1 đề xuất, tổng cộng %L2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>Thêm %L1 gợi ý cho câu, tổng cộng %L2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: thay %2 bằng %3. Nguồn: %4.</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Đọc to đề xuất %1</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>Đọc to câu %1</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>Tin nhắn · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Viết lại</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>Thử cách khác</translation>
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
        <translation>Tạm dừng 1 giờ</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>Tắt trong %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>Trong 1 giờ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Đặt lại vị trí</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>Nút nổi vùng chọn của Parlavent</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>Thẻ vùng chọn của Parlavent</translation>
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
        <translation>Mở Write</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>Chưa chọn gì.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>Đăng nhập lại</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Đăng nhập vào Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Hoàn tất đăng nhập trong trình duyệt</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>Dán mã từ trình duyệt</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>Đăng nhập đã hết thời gian chờ</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>Không đăng nhập được</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc. Không có gì trên máy tính này bị xóa.</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>Miễn phí: 1.000 tín dụng mỗi ngày cho mọi tính năng. Hồ sơ và bản nháp của bạn được đồng bộ giữa các thiết bị.</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>Mục này sẽ cập nhật khi bạn hoàn tất.</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>Đăng nhập trên trang vừa mở, sau đó sao chép mã và dán vào đây.</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>Không có gì thay đổi trên máy tính này. Hãy bắt đầu lại khi bạn sẵn sàng.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Đã đăng nhập</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Không kết nối được với Parlavent. Hãy thử lại.</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>Mã đó không dùng được. Hãy dán lại, hoặc bắt đầu lại.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>Thay đổi có hiệu lực ngay</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>Áp dụng cho lần kiểm tra tiếp theo</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>Hoạt động trong mọi ứng dụng</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>Chuyển sang cài đặt %1.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>Đang chờ trình duyệt của bạn</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Miễn phí: 1.000 tín dụng mỗi ngày.</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>Thao tác này xóa hồ sơ, bản nháp, khóa và cài đặt của bạn khỏi máy tính này và khởi động lại Parlavent từ đầu. Những gì có trong tài khoản của bạn sẽ trở lại khi bạn đăng nhập lại.</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>Một số thay đổi chưa đến được tài khoản của bạn và sẽ bị mất.</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 bản nháp chưa đến được tài khoản của bạn. Đăng xuất sẽ xóa chúng khỏi máy tính này.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>Đồng bộ Write đang tắt, vì vậy %1 bản nháp của bạn chỉ có trên máy tính này. Đăng xuất sẽ xóa chúng.</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>Đã đồng bộ · vừa xong</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>Đã đồng bộ · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Đang đồng bộ…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>Chưa đồng bộ · ngoại tuyến</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>Đăng nhập lại để tiếp tục đồng bộ</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>Chưa đồng bộ · hãy xóa một hồ sơ để đồng bộ</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>Chưa đồng bộ · sắp thử lại</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>Hướng dẫn tùy chỉnh trong %1 đã bị cắt còn 200 ký tự, mức tối đa một lần kiểm tra sử dụng.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>Đăng nhập để dùng dự đoán với khóa của riêng bạn.</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>Mỗi lần dừng gõ sẽ gửi đoạn văn đến %1: một yêu cầu trên khóa của bạn.</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>Đăng nhập để dùng dự đoán với Parlavent.</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>Những từ tiếp theo hiện ra 1 giây sau khi bạn ngừng gõ.</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>Tắt trong %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>đến %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>Viết lại và dịch</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Dự đoán</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write và hồ sơ</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>Bạn sẽ không còn quyền dùng:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>Đăng xuất khỏi Parlavent?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>Trình duyệt không mở được. Hãy sao chép liên kết và mở trong trình duyệt.</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>Trình duyệt không mở được</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>Cài đặt %1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>Điều hướng cài đặt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>Cấp quyền trợ năng</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>Để Parlavent có thể đọc văn bản bạn chọn, và ghi bản sửa bạn đã chấp nhận vào đúng chỗ.</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>Đọc hướng dẫn ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>Đọc hướng dẫn về quyền trợ năng</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>Mở tài liệu của Parlavent trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>Cấp quyền truy cập…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>Yêu cầu màn hình nền bật tính năng trợ năng, hoặc mở phần cài đặt của nó.</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>Đã bật quyền truy cập</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>Đang chờ bạn trong Cài đặt</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>Làm theo hướng dẫn trên màn hình. Trang này sẽ tự nhận biết.</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>Hiện lại hướng dẫn</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>Vẫn không hoạt động? ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>Cấp quyền truy cập… sẽ bật giúp bạn, hoặc mở Cài đặt.</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>Bật %1 ở đó.</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>Quay lại đây. Trang này tự nhận biết.</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>Công tắc này thuộc về màn hình nền, không phải Parlavent. Bạn có thể tắt nó ở đó bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Quay lại</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>Xem Parlavent làm được gì</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>Sáu bản minh họa ngắn trên các ví dụ. Hãy thử bao nhiêu tùy thích.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>Không chọn gì? Cùng các phím đó sẽ mở một bản nháp mới.</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent nằm trong khay hệ thống của bạn, ở phía trên kia.</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>Chạy khi khởi động</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>Thử trong Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>Chưa đến một phút để thiết lập. Sau đó Parlavent luôn sẵn sàng mỗi khi bạn viết.</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>Vẫn không hoạt động?</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>Cách khắc phục có khả năng nhất nằm đầu tiên. Trang này nhận biết ngay khi quyền truy cập được bật.</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>Mở lại cài đặt trợ năng và kiểm tra xem công tắc đã bật chưa.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Mở lại</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>Mở lại cài đặt trợ năng của màn hình nền, kèm hướng dẫn.</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>Nếu vẫn không hoạt động, hãy thoát Parlavent rồi mở lại.</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>Không mở được phần cài đặt. Hãy tự mở và vào %1.</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Quay lại</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>Xem Parlavent làm được gì</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>Bước hiện tại</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Chưa xong</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>Đóng bất cứ lúc nào. Khay hệ thống sẽ giữ chỗ bạn đang làm.</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>Đăng nhập vào Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Miễn phí: 1.000 tín dụng mỗi ngày.</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>Mở trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>Không kết nối được với Parlavent. Hãy thử lại.</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>Những gì bạn kiểm tra và gõ trong các ứng dụng khác sẽ được gửi đến Parlavent.</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>Bạn đã đăng nhập</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent không chuyển được việc kiểm tra sang tài khoản của bạn.</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>Từ giờ Parlavent kiểm tra bằng tài khoản của bạn.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ Quay lại</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc. Hãy đăng nhập lại để dùng khóa của riêng bạn.</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>Đăng nhập để dùng khóa của riêng bạn</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>Trợ lý viết AI của bạn</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>Khóa của bạn vẫn ở trên máy tính này. Bạn có thể dùng lại khóa sau khi đăng nhập, miễn phí.</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>Phiên đăng nhập của bạn đã kết thúc. Hãy đăng nhập lại, và Parlavent sẽ bắt đầu ngay tại đây, trong thẻ này.</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>Hãy đăng nhập và Parlavent sẽ bắt đầu tại đây.</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>Tự động kiểm tra bắt lỗi ngay lập tức, trong mọi ứng dụng</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>Viết lại hoặc dịch nội dung bạn chọn</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>Hoạt động với các ngôn ngữ bạn viết</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>Đăng nhập lại</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>Đăng nhập — Miễn phí</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>Mở %1 trong trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>Miễn phí: 1.000 tín dụng mỗi ngày.</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>Dừng đọc</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Đọc to</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>Không có giọng đọc %1 trên máy tính này</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, có bản cập nhật</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, chưa hoàn tất thiết lập</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, đã cập nhật lên %1</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>Mở Parlavent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>Không đọc được tệp cài đặt của bạn. Tệp đã được giữ bên cạnh %1 để bạn xem lại, và Parlavent khởi động với cài đặt mặc định.</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>Không đọc được và cũng không chuyển sang chỗ khác được tệp cài đặt của bạn tại %1, nên các thay đổi cài đặt sẽ không được giữ cho đến khi tệp bị xoá.</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>Không đọc được cài đặt của Parlavent</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>Phương án %1 trên %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Phương án %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>Câu %1 trên %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>Câu %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>Đề xuất cho toàn bộ vùng chọn %1 trên %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>Đề xuất cho toàn bộ vùng chọn %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>Hiện đang tạm dừng nhận báo cáo.</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>Tạm thời bạn đã gửi hết số báo cáo có thể gửi. Cảm ơn bạn vì từng báo cáo.</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>Tạm thời đã đạt giới hạn báo cáo. Cảm ơn bạn!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>Đăng nhập để gửi báo cáo</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>Không gửi được báo cáo. Hãy kiểm tra kết nối rồi thử lại lần nữa.</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>Gợi ý này có gì sai?</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>Bản viết lại này có gì sai?</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>Bản dịch này có gì sai?</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>Lần kiểm tra có bỏ sót lỗi nào không?</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>Đã xảy ra vấn đề gì?</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>Đó không phải là lỗi</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>Bản dịch bị sai</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>Bản viết lại bị sai</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>Bản sửa bị sai</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>Nó làm thay đổi ý tôi muốn nói</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>Sai giọng văn hoặc ngôn ngữ</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>Sai giọng văn</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>Nội dung xúc phạm hoặc có hại</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Lý do khác</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>Nó bỏ sót một lỗi</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>Nó không làm điều tôi yêu cầu</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>Nội dung sai hoặc bịa đặt</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>Lẽ ra không nên bị từ chối</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>Gửi lý do của bạn đến Parlavent cùng câu hỏi này, văn bản của bạn và câu trả lời. Parlavent có thể đọc chúng để khắc phục sự cố.</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>Gửi lý do và câu hỏi của bạn đến Parlavent, nhưng không gửi văn bản của bạn.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>Gửi lý do của bạn, không gửi văn bản hay khóa của bạn.</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>Gửi lý do của bạn, không gửi văn bản của bạn. Parlavent có thể đọc lần kiểm tra này để khắc phục.</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>Đã gửi báo cáo. Mọi báo cáo như thế này đều được xem xét.</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>Đã gửi báo cáo. Những báo cáo như thế này giúp cải thiện Hỏi.</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>Đã gửi báo cáo. Mỗi báo cáo đều được xem xét.</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>Đã gửi báo cáo. Cảm ơn bạn!</translation>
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
        <translation>Chọn một lý do là báo cáo được gửi đi.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Hoàn tác việc chấp nhận %1 bản sửa</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Quay lại văn bản</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>Đưa con trỏ về chỗ cũ, không đóng bản rà soát này</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>Đưa tiêu điểm về văn bản bạn đã chọn. Bản rà soát vẫn mở.</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Chấp nhận tất cả %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Chấp nhận tất cả</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>Đã chấp nhận %L1 bản sửa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>Trước hoặc sau</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>Đóng gợi ý</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>Không hoàn tất được lần kiểm tra này</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Văn bản của bạn</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Bỏ sót điều gì?</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Kiểm tra lại với</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>Đã sao chép — hãy dán đè lên “%1”</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>Đã chấp nhận %1 bản sửa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 đề xuất đã sẵn sàng. Đề xuất 1 trên %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 gợi ý đã sẵn sàng. Câu 1 trên %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>Đã có 1. Đang kiểm tra phần còn lại…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Kinh doanh và tài chính</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>Các bản sửa vẫn như vậy với “%1”. Hồ sơ thay đổi giọng văn, không thay đổi ngữ pháp.</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Không tìm thấy vấn đề nào</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>Không có bản sửa nào để hiển thị</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>Đang kiểm tra phần còn lại…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>Gợi ý đã sẵn sàng</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>Đang kiểm tra lại với “%1”</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>Đang kiểm tra với %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>Đang kiểm tra vùng chọn…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 gợi ý sẽ làm thay đổi bố cục nên không được hiển thị.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 ký tự</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>Thêm 1 gợi ý sẽ làm thay đổi bố cục nên không được hiển thị.</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>Thêm %1 gợi ý sẽ làm thay đổi bố cục nên không được hiển thị.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · việc này có thể mất đến một phút</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>Việc này có thể mất đến một phút</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>một bảng</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>một hình ảnh</translation>
    </message>
    <message>
        <source>images</source>
        <translation>hình ảnh</translation>
    </message>
    <message>
        <source>code</source>
        <translation>mã</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>một danh sách</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>Nội dung này có %1, nên từng phần được kiểm tra riêng.</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1, do %2 kiểm tra</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>Gợi ý</translation>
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
        <translation>Bản tóm tắt</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>Hồ sơ viết</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>Mỗi máy tính giữ mặc định riêng của nó.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>Bản nháp của bạn, trên mọi thiết bị và trên web.</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>Tắt một mục để chỉ giữ nó trên máy tính này.</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>Nghe có vẻ</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>Phù hợp với %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>Chưa thật phù hợp với %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>Viết lại văn bản với giọng văn phù hợp với %1.</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (phát hiện)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>Từ %1. Chọn ngôn ngữ của văn bản</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>Sang %1. Chọn ngôn ngữ cần dịch sang</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>phát hiện</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>ngôn ngữ của bạn</translation>
    </message>
    <message>
        <source>default</source>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>gần đây</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Dịch sang</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>Ngôn ngữ khác…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>Sửa hồ sơ…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>Không tìm được nghĩa.</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>Dịch sang %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>Quá dài để dịch</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>Hãy chọn ít văn bản hơn.</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>“%1” đã là %2</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>Quá ngắn để xác định chắc chắn ngôn ngữ.</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>Đăng nhập để dịch</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>%1 nên được dịch sang ngôn ngữ nào?</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>Chỉ cần chọn một lần. Sau đó, các ngôn ngữ khác sẽ được dịch sang %1.</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>Không có từ nào để dịch</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>Hãy chọn một vài từ.</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>Quá nhiều lượt dịch trong phút này. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>Không kết nối được với Parlavent</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>Bản dịch này chưa được gửi. Hãy đăng nhập lại để tiếp tục dịch.</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Không hoàn tất được bản dịch này</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>Viết tắt của</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>Thành ngữ</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>Cụm từ cố định</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Thuật ngữ</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Câu</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>Đã có 1. Đang dịch phần còn lại…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>Dịch từ</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>Đề xuất %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>Đề xuất %1 trên %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>Đọc to đề xuất %1</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>Đang dịch</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>Từ Dịch vụ</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>Văn bản của bạn</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>Nội dung này đến qua Dịch vụ nên không ghi lại gì. Hãy dùng Sao chép.</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>Sao chép sẽ đưa bản dịch vào bảng nhớ tạm.</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 không cho Parlavent ghi vào đây. Sao chép sẽ đưa nội dung vào bảng tạm.</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>Ứng dụng này không cho Parlavent ghi vào đây. Sao chép sẽ đưa nội dung vào bảng tạm.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>Chọn ngôn ngữ…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>Dịch sang %1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>Nâng cấp lên Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>Cần thêm? Hãy liên hệ với chúng tôi</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>Không đọc được vùng chọn ở đây</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>Hãy sao chép, rồi dán vào Write.</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>Mở Write</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>Một trang bạn đang đọc</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>Tiếng Tây Ban Nha → Tiếng Anh</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>Trước hoặc sau</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Kiểm tra lại với</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>Đang dịch với Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>Không hoàn tất được bản dịch này</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>Chọn một lý do là báo cáo được gửi đi.</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>Quay lại văn bản</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>Đưa tiêu điểm về văn bản bạn đã chọn. Thẻ vẫn mở.</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>Nguồn %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>Phát âm</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Bản nháp mới</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>Trợ giúp Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Gửi phản hồi…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>Thoát Parlavent · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Thoát Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 trên 1.000 tín dụng hôm nay</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent ở mọi nơi</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>Mở trong trình duyệt mặc định của bạn.</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>Hoàn tất thiết lập</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>Hoàn tất thiết lập, %1 trên %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>Đăng nhập…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Cập nhật Parlavent…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Hoàn tất thiết lập</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>Sự cố phím tắt</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>Đăng nhập…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>Đánh dấu khi gõ</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>Tạm dừng 1 giờ</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Kiểm tra vùng chọn</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Phát âm vùng chọn</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Bản nháp mới</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent cho Chrome và Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent trên web</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>Mọi ứng dụng Parlavent</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>Ẩn thông báo đã cập nhật</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>Trợ giúp Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Gửi phản hồi…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>Thoát Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>Đã cập nhật lên %1</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>Có gì mới ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>Đã cập nhật lên %1, Có gì mới</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>Mở nhật ký thay đổi của Parlavent với những gì đã thay đổi trong phiên bản này, trong trình duyệt mặc định của bạn.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ẩn</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>Cập nhật Parlavent…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Có bản cập nhật</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 không đến được Parlavent…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 giờ</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Đến %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Kiểm tra vùng chọn</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Phát âm vùng chọn</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>Thư mới · Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Cập nhật Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>Phiên bản này không còn kiểm tra, viết lại hay dịch được nữa. Bản nháp và cài đặt của bạn vẫn an toàn.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Cập nhật Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>Cập nhật Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Đã có Parlavent %1</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>Bạn đang dùng %1. Parlavent sẽ tải phiên bản mới, kiểm tra rồi khởi chạy lại.</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>Bạn đang dùng %1. Hãy tải phiên bản mới từ trang tải về.</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Mở trang tải về</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Cài đặt và khởi chạy lại</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>Ghi chú phát hành ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>Mở những gì đã thay đổi trong phiên bản này trong trình duyệt mặc định của bạn.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>Số phương án viết lại</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>Số bản viết lại hiển thị, từ 1 đến 10.</translation>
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
        <translation>Bản nháp</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>Gõ hoặc dán nội dung…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>Vẫn đóng</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Sao chép văn bản</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Bản nháp mới</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>“%1” chưa được lưu</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 chưa được lưu</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>Máy tính này đã hết dung lượng. Hãy sao chép văn bản trước, hoặc để cửa sổ mở.</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent không ghi được vào máy tính này. Hãy sao chép văn bản trước, hoặc để cửa sổ mở.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>Chưa khôi phục được “%1”. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>Đã chuyển “%1” vào Đã xóa gần đây.</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>Hoàn tác việc xóa “%1”</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>Không lưu được bản nháp này — máy tính này đã hết dung lượng.</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>Không lưu được bản nháp này.</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>Bản nháp vẫn mở ở đây, và sẽ được lưu khi có đủ dung lượng.</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>Bản nháp vẫn mở ở đây, và sẽ được lưu cùng lần thay đổi tiếp theo của bạn.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 trên %2 ký tự</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>Một lần kiểm tra nhận khoảng %1 ký tự.</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>Kiểm tra %1 ký tự đầu</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>hoặc chọn ít hơn</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>hoặc chọn phần bạn muốn kiểm tra</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>Kiểm tra vùng chọn</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>Kiểm tra bản nháp</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>Còn %1 trên %2 tín dụng hôm nay.</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>Vùng chọn · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>Mỗi đoạn văn bạn thay đổi được kiểm tra 1 giây sau khi bạn ngừng gõ. Mỗi yêu cầu tốn tín dụng.</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>Chưa khôi phục được “%1”: không ghi được vào máy tính này. Hãy thử lại khi đã ghi được.</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>Không mở được bản nháp “%1”. Bản nháp vẫn nằm nguyên trong thư mục Drafts.</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>7 ngày qua</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Trước đó</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 bản nháp</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>Khi gõ</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>Kiểm tra lại với</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Đóng bản rà soát</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>Bỏ sót điều gì?</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>Đã thêm “%1” vào từ điển của bạn</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>Chưa có dịch vụ nào để kiểm tra</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 từ %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 đang kiểm tra</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 không phản hồi</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>Đã kiểm tra trong %1 giây</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>Chấp nhận chỉ thay đổi bản nháp này. %1 để hoàn tác.</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>Bản nháp</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ẩn thanh bên</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>Tìm bản nháp</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Đã thay đổi ở hai nơi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>Quay lại Bản nháp</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>Đã xóa gần đây</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>Các bản nháp đã xóa trong 30 ngày qua. Bạn có thể khôi phục chúng.</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>Trong tài khoản của bạn</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Trên máy tính này</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>Hiện thanh bên</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Đang lưu</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Chưa lưu</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>Bản nháp mới</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>Bản nháp mới (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>Xóa bản nháp</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>Bật Tự động kiểm tra?</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>Dùng cho tất cả bản nháp của tôi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>Còn 1 ngày</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>Còn %1 ngày</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>“%1” đã thay đổi trên %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>Đã lưu từ %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 bản nháp</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>Bản nháp mới</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>Đọc to văn bản của bạn</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>Pháp lý</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>Chính xác, trang trọng và thận trọng về trách nhiệm pháp lý. Đánh dấu lối nói rào đón có thể bị hiểu là không cam kết.</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>Y tế và chăm sóc sức khỏe</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>Chính xác và chú ý đến quy định. Đánh dấu cách diễn đạt có thể bị hiểu sai trong môi trường lâm sàng.</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>Công nghệ và kỹ thuật</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>Thẳng thắn và súc tích. Không động đến thuật ngữ kỹ thuật.</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>Kinh doanh và tài chính</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>Chuyên nghiệp và hướng đến kết quả, ở mức độ trang trọng vừa phải.</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>Tiếp thị và sáng tạo</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>Thuyết phục và cuốn hút, với giọng thương hiệu linh hoạt và mức trang trọng thoải mái.</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>Học thuật và nghiên cứu</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>Trang trọng và thận trọng với lối nói rào đón. Giữ những phân biệt như “gợi ý rằng” với “chứng minh”.</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>Hỗ trợ và dịch vụ khách hàng</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>Ấm áp và đồng cảm. Ưu tiên ngôn ngữ dễ hiểu hơn biệt ngữ.</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>Thân mật và cá nhân</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>Thoải mái. Không động đến các dạng rút gọn và cụm từ thường ngày.</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>Chính phủ và khu vực công</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>Trang trọng và thận trọng về chính sách. Đánh dấu cách trình bày mang tính đảng phái, và bất cứ điều gì có thể bị hiểu là lập trường chính thức.</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>Giáo dục và giảng dạy</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>Rõ ràng, khích lệ và phù hợp với lứa tuổi. Ưu tiên cách diễn đạt đơn giản, mang tính hỗ trợ.</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>Nhân sự và quản lý con người</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>Đồng cảm nhưng chính xác về chính sách. Đánh dấu cách diễn đạt rủi ro hoặc thiếu tế nhị liên quan đến hiệu suất, nghỉ phép và xung đột.</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>Báo chí và biên tập</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>Văn phong AP: thể chủ động, súc tích. Đánh dấu cấu trúc bị động và ý chính bị chôn vùi.</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>Bán hàng và tiếp cận khách hàng</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>Quả quyết và thuyết phục. Đánh dấu lối nói rào đón làm yếu lời kêu gọi hành động.</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Tư vấn</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>Có cấu trúc và ngắn gọn kiểu báo cáo cho lãnh đạo, nêu ý nghĩa trước tiên. Đánh dấu lập luận lan man.</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>Phi lợi nhuận và viết đề xuất tài trợ</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>Hướng theo sứ mệnh và tập trung vào kết quả cho nhà tài trợ. Đánh dấu các tuyên bố tác động mơ hồ.</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Bất động sản</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>Thuyết phục nhưng dựa trên sự thật và chú ý đến việc công bố thông tin. Đánh dấu các tuyên bố nghe như lời bảo đảm.</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>Khách sạn và du lịch</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>Ấm áp, giàu cảm giác và chú trọng dịch vụ. Đánh dấu cách diễn đạt nhạt nhẽo hoặc mang tính giao dịch.</translation>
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
        <translation>Gõ để tìm một từ. Thêm sẽ lưu những gì bạn đã gõ.</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>Không có kết quả khớp.</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>Một từ, không có dấu cách.</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>Một từ, tối đa %1 ký tự.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>“%1” đã có trong từ điển của bạn.</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Từ điển của bạn có %1 từ. Hãy xóa một từ để thêm từ khác.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>Chưa có trong tài khoản của bạn · ngoại tuyến</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>Chưa có trong tài khoản của bạn · sắp thử lại</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>Đã xóa “%1”</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>Từ điển của bạn đã đầy. Hãy xóa một từ để đưa “%1” trở lại.</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 từ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>Giống màn hình nền của bạn (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>Màn hình nền của bạn không cho thay đổi mục tự khởi động. Bạn có thể tự đặt trong cài đặt khởi động của màn hình nền.</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>Tự động khởi động Parlavent khi bạn đăng nhập.</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>Khởi chạy lại Parlavent để chuyển sang %1.</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent sẽ chuyển sang %1 vào lần mở tiếp theo.</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Hồ sơ cần có tên.</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>Đã có một hồ sơ khác tên là “%1”.</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — mặc định</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>Các lần kiểm tra bắt đầu với hồ sơ này. Bạn có thể chuyển trong bản rà soát.</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>Các lần kiểm tra bắt đầu với %1, hồ sơ mặc định. Bạn có thể chuyển trong bản rà soát.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Xóa “%1”?</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>“%1” sẽ trở thành mặc định. Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>Chỉ %1 ký tự đầu tiên được dùng.</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Tối đa %1 hồ sơ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>Tạo bản sao của hồ sơ này</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>Tạo hồ sơ với cài đặt mặc định</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>Một lần kiểm tra cần ít nhất một hồ sơ.</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>Xóa hồ sơ này</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>Kiểm tra văn bản bạn chọn, trong mọi ứng dụng.</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>Một lần nhấn sẽ kiểm tra</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>Dịch văn bản bạn chọn. Không tính vào lượt kiểm tra của bạn.</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>Một lần nhấn sẽ dịch</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>Cho thấy cách phát âm từng từ, và đọc to từ đó.</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>Một lần nhấn sẽ đọc bằng</translation>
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
        <translation>Dịch vùng chọn</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>Phát âm vùng chọn</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>Kiểm tra vùng chọn</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>Màn hình nền của bạn đã dùng %1, nên phím tắt này không bao giờ đến được Parlavent. Hãy đổi trong cài đặt bàn phím của màn hình nền, hoặc ghi phím tắt khác.</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 không có trên bố cục bàn phím hiện tại, nên Parlavent không thể dùng. Hãy chuyển lại bố cục, ghi phím tắt khác, hoặc dùng %2 trong menu khay hệ thống.</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>Màn hình nền của bạn không trao %1 cho Parlavent — có thể một ứng dụng khác đã chiếm. Hãy ghi phím tắt khác, hoặc dùng %2 trong menu khay hệ thống.</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>Màn hình nền của bạn đã dùng %1, nên phím tắt này sẽ không bao giờ đến được Parlavent. Hãy đổi trong cài đặt bàn phím của màn hình nền, hoặc nhấn phím tắt khác.</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 đã được dùng cho %2. Hãy nhấn phím tắt khác.</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>Đang ghi phím tắt %1. Hãy nhấn phím tắt mới, hoặc Esc để hủy.</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>Phím tắt %1, %2. Nhấn để ghi phím tắt mới.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>Sang %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>mọi ngôn ngữ khác → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>Từng câu một</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>Khôi phục phím tắt Kiểm tra, Dịch và Phát âm về %1, T và P.</translation>
    </message>
</context>
</TS>
