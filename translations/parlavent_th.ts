<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AboutView</name>
    <message>
        <source>What’s new ↗</source>
        <translation>มีอะไรใหม่ ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>เปิดรายการสิ่งที่เปลี่ยนแปลงในเวอร์ชันนี้ในบันทึกการเปลี่ยนแปลงของ Parlavent ด้วยเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
    <message>
        <source>You know what you mean. Parlavent helps you write it well, in your language.</source>
        <translation>คุณรู้ว่าคุณหมายถึงอะไร Parlavent ช่วยให้คุณเขียนออกมาได้ดีในภาษาของคุณ</translation>
    </message>
    <message>
        <source>Share anonymous app results</source>
        <translation>แชร์ผลการใช้งานแอปโดยไม่ระบุตัวตน</translation>
    </message>
    <message>
        <source>Whether auto-check works in each app and version. Never your text.</source>
        <translation>ว่าการตรวจอัตโนมัติทำงานได้ในแต่ละแอปและเวอร์ชันหรือไม่ ไม่รวมข้อความของคุณเด็ดขาด</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>Checks for a newer version of Parlavent.</source>
        <translation>ตรวจหา Parlavent เวอร์ชันที่ใหม่กว่า</translation>
    </message>
    <message>
        <source>Help ↗</source>
        <translation>ความช่วยเหลือ ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your default browser.</source>
        <translation>เปิดเอกสารของ Parlavent ในเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
    <message>
        <source>Send Feedback ↗</source>
        <translation>ส่งความคิดเห็น ↗</translation>
    </message>
    <message>
        <source>Opens Parlavent’s feedback page in your default browser.</source>
        <translation>เปิดหน้าความคิดเห็นของ Parlavent ในเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
    <message>
        <source>Copy Support Info</source>
        <translation>คัดลอกข้อมูลสำหรับฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>Copies Parlavent’s version, Linux and what you check with, to paste when you write to support. Nothing is sent.</source>
        <translation>คัดลอกเวอร์ชันของ Parlavent, Linux และสิ่งที่คุณใช้ตรวจ เพื่อวางเมื่อคุณเขียนถึงฝ่ายสนับสนุน ไม่มีการส่งข้อมูลใดๆ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>กิตติกรรมประกาศ</translation>
    </message>
    <message>
        <source>Lists the open-source projects Parlavent is built on.</source>
        <translation>รายชื่อโครงการโอเพนซอร์สที่ Parlavent สร้างขึ้นมา</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Requires Debian 12, Ubuntu 24.04 or a later Linux with X11.</source>
        <translation>ต้องใช้ Debian 12, Ubuntu 24.04 หรือ Linux ที่ใหม่กว่าซึ่งใช้ X11</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuide</name>
    <message>
        <source>Opening Settings…</source>
        <translation>กำลังเปิดการตั้งค่า…</translation>
    </message>
    <message>
        <source>Turn on accessibility</source>
        <translation>เปิดการช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.</source>
        <translation>Parlavent อ่านข้อความของคุณผ่านระบบช่วยการเข้าถึงของเดสก์ท็อป และสามารถเปิดให้คุณได้</translation>
    </message>
    <message>
        <source>Turn On for Me</source>
        <translation>เปิดให้ฉัน</translation>
    </message>
    <message>
        <source>Not in Settings?</source>
        <translation>ไม่มีในการตั้งค่าใช่ไหม</translation>
    </message>
    <message>
        <source>Already on?</source>
        <translation>เปิดอยู่แล้วใช่ไหม</translation>
    </message>
    <message>
        <source>Turn it on yourself</source>
        <translation>เปิดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Some desktops keep this switch out of Settings. Run this in a terminal:</source>
        <translation>เดสก์ท็อปบางตัวไม่ได้ใส่สวิตช์นี้ไว้ในการตั้งค่า ให้เรียกใช้คำสั่งนี้ในเทอร์มินัล:</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ ย้อนกลับ</translation>
    </message>
    <message>
        <source>Switch on, still waiting?</source>
        <translation>เปิดสวิตช์แล้ว แต่ยังรออยู่ใช่ไหม</translation>
    </message>
    <message>
        <source>The desktop starts its accessibility support when you sign in.</source>
        <translation>เดสก์ท็อปจะเริ่มระบบช่วยการเข้าถึงเมื่อคุณเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>1. Save your work, then sign out and back in.</source>
        <translation>1. บันทึกงานของคุณ จากนั้นออกจากระบบแล้วเข้าสู่ระบบใหม่</translation>
    </message>
    <message>
        <source>2. Open **Parlavent** again.</source>
        <translation>2. เปิด **Parlavent** อีกครั้ง</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>เปิดการเข้าถึงแล้ว</translation>
    </message>
    <message>
        <source>Taking you back to Parlavent.</source>
        <translation>กำลังพาคุณกลับไปที่ Parlavent</translation>
    </message>
    <message>
        <source>Apps you opened before now may need a restart.</source>
        <translation>แอปที่คุณเปิดไว้ก่อนหน้านี้อาจต้องเริ่มใหม่</translation>
    </message>
</context>
<context>
    <name>AccessibilityGuideCard</name>
    <message>
        <source>Parlavent guide</source>
        <translation>คู่มือ Parlavent</translation>
    </message>
</context>
<context>
    <name>AccessibilityOnboardingViewModel</name>
    <message>
        <source>Accessibility access granted. Parlavent can now read the text you select in other apps.</source>
        <translation>ได้รับสิทธิ์การช่วยการเข้าถึงแล้ว ตอนนี้ Parlavent อ่านข้อความที่คุณเลือกในแอปอื่นได้แล้ว</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>การตั้งค่า › %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityStatusRowModel</name>
    <message>
        <source>Couldn’t open Settings. Go to %1.</source>
        <translation>เปิดการตั้งค่าไม่ได้ ไปที่ %1</translation>
    </message>
    <message>
        <source>Parlavent can check text in other apps.</source>
        <translation>Parlavent ตรวจข้อความในแอปอื่นได้</translation>
    </message>
    <message>
        <source>Parlavent can’t check text in other apps until you grant access.</source>
        <translation>Parlavent จะตรวจข้อความในแอปอื่นไม่ได้จนกว่าคุณจะให้สิทธิ์การเข้าถึง</translation>
    </message>
    <message>
        <source>Open Settings ↗</source>
        <translation>เปิดการตั้งค่า ↗</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>ให้สิทธิ์การเข้าถึง…</translation>
    </message>
    <message>
        <source>Opens %1 in Settings, where you can turn access off.</source>
        <translation>เปิด %1 ในการตั้งค่า ซึ่งคุณสามารถปิดการเข้าถึงได้</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>เปิดหน้าต่างการตั้งค่าเริ่มต้น ซึ่งจะขอสิทธิ์การช่วยการเข้าถึงจากเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Accessibility access</source>
        <translation>สิทธิ์การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>ได้รับแล้ว</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>ยังไม่ได้รับ</translation>
    </message>
</context>
<context>
    <name>AccountCodeField</name>
    <message>
        <source>Sign-in code</source>
        <translation>รหัสลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>วางรหัส</translation>
    </message>
</context>
<context>
    <name>AccountPanel</name>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>ติดต่อ Parlavent ไม่ได้ ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Opens your browser</source>
        <translation>เปิดเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>คัดลอกลิงก์</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>คัดลอกลิงก์ลงชื่อเข้าใช้ สำหรับเบราว์เซอร์อื่นที่ไม่ใช่เบราว์เซอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>ลงชื่อเข้าใช้ด้วยรหัสแทน</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>หากเบราว์เซอร์ของคุณกลับมาที่ Parlavent ไม่ได้ หน้าเว็บจะแสดงรหัสให้นำมาวางที่นี่</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Sign Out…</source>
        <translation>ออกจากระบบ…</translation>
    </message>
    <message>
        <source>Today’s credits</source>
        <translation>เครดิตวันนี้</translation>
    </message>
    <message>
        <source>Manage Subscription…</source>
        <translation>จัดการการสมัครสมาชิก…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>อัปเกรดเป็น Velto ↗</translation>
    </message>
    <message>
        <source>Opens your plan in your browser.</source>
        <translation>เปิดแผนของคุณในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>เปิดหน้าอัปเกรดในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>AccountSidebarRow</name>
    <message>
        <source>Account, %1</source>
        <translation>บัญชี, %1</translation>
    </message>
    <message>
        <source>Switches to Account settings.</source>
        <translation>สลับไปที่การตั้งค่าบัญชี</translation>
    </message>
</context>
<context>
    <name>AccountViewModel</name>
    <message>
        <source>Signed in to Parlavent.</source>
        <translation>ลงชื่อเข้าใช้ Parlavent แล้ว</translation>
    </message>
</context>
<context>
    <name>AcknowledgmentsSheet</name>
    <message>
        <source>Acknowledgments</source>
        <translation>กิตติกรรมประกาศ</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>ประกาศของบุคคลที่สาม</translation>
    </message>
    <message>
        <source>The third-party notices are missing from this copy of Parlavent.</source>
        <translation>Parlavent ชุดนี้ไม่มีประกาศของบุคคลที่สาม</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>AppRow</name>
    <message>
        <source>Turn On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Turn On in %1</source>
        <translation>เปิดใน %1</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Parlavent is up to date.</source>
        <translation>Parlavent เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Couldn’t check for updates. Try again later.</source>
        <translation>ตรวจหาอัปเดตไม่ได้ ลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>This copy of Parlavent has no update feed. Updates come from where you installed it.</source>
        <translation>Parlavent ชุดนี้ไม่มีแหล่งอัปเดต อัปเดตจะมาจากที่ที่คุณติดตั้ง</translation>
    </message>
    <message>
        <source>v%1 (Build %2)</source>
        <translation>v%1 (บิลด์ %2)</translation>
    </message>
</context>
<context>
    <name>AppearancePanel</name>
    <message>
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message>
        <source>Follow your desktop’s setting, or pin Parlavent to light or dark.</source>
        <translation>ใช้ตามการตั้งค่าของเดสก์ท็อป หรือกำหนดให้ Parlavent เป็นแบบสว่างหรือมืด</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>ลักษณะที่ปรากฏ: %1</translation>
    </message>
</context>
<context>
    <name>AppsPanel</name>
    <message>
        <source>Auto-check</source>
        <translation>ตรวจอัตโนมัติ</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Off,&#xa0;Check&#xa0;Now&#xa0;still&#xa0;checks.</source>
        <translation>ตรวจไวยากรณ์ การสะกด และน้ำเสียงขณะพิมพ์ เมื่อปิดไว้ “ตรวจเดี๋ยวนี้” ก็ยังตรวจได้</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>คาดเดาคำขณะพิมพ์</translation>
    </message>
    <message>
        <source>Turn On Everywhere</source>
        <translation>เปิดทุกที่</translation>
    </message>
    <message>
        <source>Pill on selected text</source>
        <translation>ปุ่มลอยบนข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Translate and Read aloud beside what you select with the mouse. Nothing is sent until you press one.</source>
        <translation>แปลและอ่านออกเสียงข้างข้อความที่คุณเลือกด้วยเมาส์ ไม่มีการส่งข้อมูลจนกว่าคุณจะกดปุ่มใดปุ่มหนึ่ง</translation>
    </message>
    <message>
        <source>Include surrounding context</source>
        <translation>รวมบริบทโดยรอบ</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>ส่งทั้งประโยคเพื่อความแม่นยำที่ดีขึ้น</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>เบราว์เซอร์</translation>
    </message>
    <message>
        <source>Auto-check and the pill on web pages come with the extension.</source>
        <translation>การตรวจอัตโนมัติและปุ่มลอยบนหน้าเว็บมาพร้อมกับส่วนขยาย</translation>
    </message>
    <message>
        <source>Get the extension ↗</source>
        <translation>รับส่วนขยาย ↗</translation>
    </message>
    <message>
        <source>Opens the Chrome Web Store in your browser.</source>
        <translation>เปิด Chrome Web Store ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Turned off in</source>
        <translation>ปิดไว้ใน</translation>
    </message>
    <message>
        <source>Never in password fields and password managers, code editors, terminals or banking apps.</source>
        <translation>ไม่ทำงานในช่องรหัสผ่านและโปรแกรมจัดการรหัสผ่าน โปรแกรมแก้ไขโค้ด เทอร์มินัล หรือแอปธนาคาร</translation>
    </message>
</context>
<context>
    <name>AroundInfo</name>
    <message>
        <source>Change in Settings</source>
        <translation>เปลี่ยนในการตั้งค่า</translation>
    </message>
    <message>
        <source>Opens Settings › Apps.</source>
        <translation>เปิดการตั้งค่า › แอป</translation>
    </message>
    <message>
        <source>**Surrounding context on**: sends the full sentence for better accuracy.</source>
        <translation>**เปิดบริบทโดยรอบ**: ส่งทั้งประโยคเพื่อความแม่นยำที่ดีขึ้น</translation>
    </message>
    <message>
        <source>**Surrounding context off**: only the words you select are sent.</source>
        <translation>**ปิดบริบทโดยรอบ**: ส่งเฉพาะคำที่คุณเลือก</translation>
    </message>
    <message>
        <source>Sends the full sentence for better accuracy.</source>
        <translation>ส่งทั้งประโยคเพื่อความแม่นยำที่ดีขึ้น</translation>
    </message>
    <message>
        <source>Surrounding context: on</source>
        <translation>บริบทโดยรอบ: เปิด</translation>
    </message>
    <message>
        <source>Surrounding context: off</source>
        <translation>บริบทโดยรอบ: ปิด</translation>
    </message>
</context>
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>มีคำถามที่ Parlavent ช่วยไม่ได้มากเกินไป ลองอีกครั้งในอีก %n นาที</numerusform>
        </translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>ใช้เครดิตวันนี้หมดแล้ว</translation>
    </message>
    <message>
        <source>Ask is paused for a while</source>
        <translation>ถามถูกหยุดไว้ชั่วคราว</translation>
    </message>
    <message>
        <source>Too long to ask about</source>
        <translation>ยาวเกินกว่าจะถามได้</translation>
    </message>
    <message>
        <source>Keep your text under %1 characters and your ask under %2.</source>
        <translation>ข้อความของคุณต้องไม่เกิน %1 อักขระ และคำถามต้องไม่เกิน %2 อักขระ</translation>
    </message>
    <message>
        <source>Too many asks this minute</source>
        <translation>ถามบ่อยเกินไปในนาทีนี้</translation>
    </message>
    <message>
        <source>Wait a moment, then try again.</source>
        <translation>รอสักครู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent กำลังทำคำขออื่นของคุณอยู่ ลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>ติดต่อ Parlavent ไม่ได้</translation>
    </message>
    <message>
        <source>Nothing was counted. Check your connection, then try again.</source>
        <translation>ไม่มีการนับเครดิต ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Couldn’t answer this ask</source>
        <translation>ตอบคำถามนี้ไม่ได้</translation>
    </message>
    <message>
        <source>Nothing was counted.</source>
        <translation>ไม่มีการนับเครดิต</translation>
    </message>
    <message>
        <source>Parlavent can’t help with that.</source>
        <translation>Parlavent ช่วยเรื่องนั้นไม่ได้</translation>
    </message>
    <message>
        <source>Ask answers about this chat: what was said, decided or asked, or anything about it.</source>
        <translation>ถามจะตอบเกี่ยวกับแชตนี้: สิ่งที่พูด ตัดสินใจ หรือถามกันไว้ หรืออะไรก็ได้เกี่ยวกับแชต</translation>
    </message>
    <message>
        <source>Ask answers about what you selected: what it says, what it means, an example, or anything about it.</source>
        <translation>ถามจะตอบเกี่ยวกับสิ่งที่คุณเลือก: เนื้อหา ความหมาย ตัวอย่าง หรืออะไรก็ได้เกี่ยวกับสิ่งนั้น</translation>
    </message>
    <message>
        <source>Ask works on your text: ask it to write, change or explain it.</source>
        <translation>ถามทำงานกับข้อความของคุณ: ขอให้เขียน เปลี่ยน หรืออธิบายได้</translation>
    </message>
    <message>
        <source>Your text changed since you asked. Copy the answer, or ask again.</source>
        <translation>ข้อความของคุณเปลี่ยนไปหลังจากที่ถาม คัดลอกคำตอบ หรือถามอีกครั้ง</translation>
    </message>
    <message>
        <source>This app doesn’t take Parlavent’s writing. Copy it, then paste.</source>
        <translation>แอปนี้ไม่รับข้อความที่ Parlavent เขียน ให้คัดลอกแล้ววาง</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Answer. %1</source>
        <translation>คำตอบ %1</translation>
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
        <translation>ถาม กำลังรอคำตอบ</translation>
    </message>
    <message>
        <source>Insert below · Replace</source>
        <translation>แทรกด้านล่าง · แทนที่</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>Couldn’t finish this answer.</source>
        <translation>ตอบคำถามนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Your ask changed. Press Return to answer it.</source>
        <translation>คำถามของคุณเปลี่ยนไป กด Enter เพื่อรับคำตอบ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Replace your text</source>
        <translation>แทนที่ข้อความของคุณ</translation>
    </message>
    <message>
        <source>Insert below</source>
        <translation>แทรกด้านล่าง</translation>
    </message>
    <message>
        <source>Insert the answer below your text</source>
        <translation>แทรกคำตอบไว้ใต้ข้อความของคุณ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Read the answer aloud</source>
        <translation>อ่านคำตอบออกเสียง</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>รายงาน…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>อัปเกรดเป็น Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>ต้องการมากกว่านี้ใช่ไหม ติดต่อเรา</translation>
    </message>
</context>
<context>
    <name>AskPreset</name>
    <message>
        <source>Write a reply</source>
        <translation>เขียนคำตอบกลับ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>เขียนต่อ</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>อธิบายแบบง่าย</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>ยกตัวอย่าง</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>สรุปแชตนี้</translation>
    </message>
    <message>
        <source>Answer the message you selected</source>
        <translation>ตอบข้อความที่คุณเลือก</translation>
    </message>
    <message>
        <source>Keep writing where your text ends</source>
        <translation>เขียนต่อจากตอนท้ายของข้อความ</translation>
    </message>
    <message>
        <source>The main points, and what it asks of you</source>
        <translation>ประเด็นหลัก และสิ่งที่ขอให้คุณทำ</translation>
    </message>
    <message>
        <source>The main points, for you to read</source>
        <translation>ประเด็นหลัก สำหรับให้คุณอ่าน</translation>
    </message>
    <message>
        <source>The idea in plain words</source>
        <translation>แนวคิดด้วยถ้อยคำง่ายๆ</translation>
    </message>
    <message>
        <source>A real example that makes it clear</source>
        <translation>ตัวอย่างจริงที่ทำให้เข้าใจชัดเจน</translation>
    </message>
</context>
<context>
    <name>AskProblem</name>
    <message>
        <source>Report…</source>
        <translation>รายงาน…</translation>
    </message>
</context>
<context>
    <name>AskQuestionArea</name>
    <message>
        <source>Summarize</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>Explain simply</source>
        <translation>อธิบายแบบง่าย</translation>
    </message>
    <message>
        <source>Give an example</source>
        <translation>ยกตัวอย่าง</translation>
    </message>
    <message>
        <source>Write a reply</source>
        <translation>เขียนคำตอบกลับ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>เขียนต่อ</translation>
    </message>
    <message>
        <source>Ask about this chat…</source>
        <translation>ถามเกี่ยวกับแชตนี้…</translation>
    </message>
    <message>
        <source>Ask something else…</source>
        <translation>ถามอย่างอื่น…</translation>
    </message>
    <message>
        <source>Ask about what you selected…</source>
        <translation>ถามเกี่ยวกับสิ่งที่คุณเลือก…</translation>
    </message>
    <message>
        <source>Ask AI to do anything with your text…</source>
        <translation>ขอให้ AI ทำอะไรก็ได้กับข้อความของคุณ…</translation>
    </message>
    <message>
        <source>Ask about this chat</source>
        <translation>ถามเกี่ยวกับแชตนี้</translation>
    </message>
    <message>
        <source>Ask about the selection</source>
        <translation>ถามเกี่ยวกับส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Ask about your text</source>
        <translation>ถามเกี่ยวกับข้อความของคุณ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>ถาม</translation>
    </message>
</context>
<context>
    <name>AttemptCard</name>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>ลงชื่อเข้าใช้ให้เสร็จในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>This page moves on once you’re signed in.</source>
        <translation>หน้านี้จะไปต่อเมื่อคุณลงชื่อเข้าใช้แล้ว</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>คัดลอกลิงก์</translation>
    </message>
    <message>
        <source>Copies the sign-in link, for a browser other than your default.</source>
        <translation>คัดลอกลิงก์ลงชื่อเข้าใช้ สำหรับเบราว์เซอร์อื่นที่ไม่ใช่เบราว์เซอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Sign in with a code instead</source>
        <translation>ลงชื่อเข้าใช้ด้วยรหัสแทน</translation>
    </message>
    <message>
        <source>If your browser can’t return to Parlavent, the page shows a code to paste here.</source>
        <translation>หากเบราว์เซอร์ของคุณกลับมาที่ Parlavent ไม่ได้ หน้าเว็บจะแสดงรหัสให้นำมาวางที่นี่</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>วางรหัสจากเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>ลงชื่อเข้าใช้ในหน้าที่เปิดขึ้น จากนั้นคัดลอกรหัสแล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Sign-in code</source>
        <translation>รหัสลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Paste the code</source>
        <translation>วางรหัส</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>เริ่มใหม่</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>ไม่มีสิ่งใดเปลี่ยนแปลงในคอมพิวเตอร์เครื่องนี้ เริ่มอีกครั้งเมื่อคุณพร้อม</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>เบราว์เซอร์ไม่เปิดขึ้น คัดลอกลิงก์แล้วเปิดในเบราว์เซอร์</translation>
    </message>
</context>
<context>
    <name>AutoCheckStrip</name>
    <message>
        <source>Check as you type?</source>
        <translation>ตรวจขณะพิมพ์ไหม</translation>
    </message>
    <message>
        <source>Auto-check is on</source>
        <translation>เปิดการตรวจอัตโนมัติอยู่</translation>
    </message>
    <message>
        <source>Get fixes like these as you type.</source>
        <translation>รับการแก้ไขแบบนี้ขณะพิมพ์</translation>
    </message>
    <message>
        <source>Get fixes as you type.</source>
        <translation>รับการแก้ไขขณะพิมพ์</translation>
    </message>
    <message>
        <source>Each check spends credits.</source>
        <translation>การตรวจแต่ละครั้งใช้เครดิต</translation>
    </message>
    <message>
        <source>Turn it off any time from the menu bar.</source>
        <translation>ปิดได้ทุกเมื่อจากถาดระบบ</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
</context>
<context>
    <name>BadgeMenu</name>
    <message>
        <source>This paragraph in %1 wasn’t checked yet.</source>
        <translation>ย่อหน้านี้ซึ่งเป็นภาษา %1 ยังไม่ได้ตรวจ</translation>
    </message>
    <message>
        <source>Couldn’t tell this paragraph’s language.</source>
        <translation>บอกภาษาของย่อหน้านี้ไม่ได้</translation>
    </message>
    <message>
        <source>%1 isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>ยังไม่รองรับการตรวจภาษา %1 ขณะพิมพ์ ให้เลือกข้อความแล้วกดปุ่มลัดสำหรับตรวจ</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Select it and press the check shortcut.</source>
        <translation>ยังไม่รองรับการตรวจภาษานี้ขณะพิมพ์ ให้เลือกข้อความแล้วกดปุ่มลัดสำหรับตรวจ</translation>
    </message>
    <message>
        <source>This language isn’t checked as you type yet. Use Check Now or the shortcut.</source>
        <translation>ยังไม่รองรับการตรวจภาษานี้ขณะพิมพ์ ใช้ “ตรวจเดี๋ยวนี้” หรือปุ่มลัด</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>ปิดใน %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>ใน %1</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Summarize this chat</source>
        <translation>สรุปแชตนี้</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>ตรวจเดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>หยุดชั่วคราว 1 ชั่วโมง</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>เป็นเวลา 1 ชั่วโมง</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>ตลอดไป</translation>
    </message>
    <message>
        <source>Turn Off Predictions</source>
        <translation>ปิดการคาดเดาคำ</translation>
    </message>
    <message>
        <source>In This Text Field</source>
        <translation>ในช่องข้อความนี้</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>รีเซ็ตตำแหน่ง</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>รายงานปัญหา…</translation>
    </message>
</context>
<context>
    <name>BrokeOffRow</name>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>BrowserHandOff</name>
    <message>
        <source>Continue to sign in</source>
        <translation>ดำเนินการต่อเพื่อลงชื่อเข้าใช้</translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message>
        <source>%1 is the default now</source>
        <translation>ตอนนี้ %1 เป็นค่าเริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>บันทึกการยินยอมของคุณไม่ได้ จึงไม่มีการส่งข้อมูลใดๆ</translation>
    </message>
    <message>
        <source>Read what</source>
        <translation>อ่านอะไร</translation>
    </message>
    <message>
        <source>Sum up as</source>
        <translation>สรุปแบบ</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <translation>%1 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Set “%1” as Default</source>
        <translation>ตั้ง “%1” เป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>สรุปเป็นภาษา</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>Since unread</source>
        <translation>ตั้งแต่ข้อความที่ยังไม่อ่าน</translation>
    </message>
    <message>
        <source>Since your last message</source>
        <translation>ตั้งแต่ข้อความล่าสุดของคุณ</translation>
    </message>
    <message>
        <source>Last %1</source>
        <translation>%1 ข้อความล่าสุด</translation>
    </message>
    <message>
        <source>By topic</source>
        <translation>ตามหัวข้อ</translation>
    </message>
    <message>
        <source>Gist</source>
        <translation>ใจความสำคัญ</translation>
    </message>
    <message>
        <source>To-dos</source>
        <translation>สิ่งที่ต้องทำ</translation>
    </message>
    <message>
        <source>Who said what</source>
        <translation>ใครพูดอะไร</translation>
    </message>
    <message>
        <source>On screen</source>
        <translation>บนหน้าจอ</translation>
    </message>
    <message>
        <source>No unread line</source>
        <translation>ไม่มีบรรทัดที่ยังไม่อ่าน</translation>
    </message>
    <message>
        <source>Nothing after it</source>
        <translation>ไม่มีอะไรต่อจากนั้น</translation>
    </message>
    <message>
        <source>None here yet</source>
        <translation>ยังไม่มีที่นี่</translation>
    </message>
    <message>
        <source>Not on screen</source>
        <translation>ไม่อยู่บนหน้าจอ</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 จาก %2 ข้อความ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 ข้อความ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 ข้อความมากเกินกว่าที่การสรุปหนึ่งครั้งจะอ่านได้ จึงสรุป %2 ข้อความล่าสุด ตั้งแต่ %3: “%4”</numerusform>
        </translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.</source>
        <translation>สรุปจะส่งข้อความบนหน้าจอใน %1 พร้อมชื่อผู้ส่ง ไปยัง %2 โดยใช้คีย์ของคุณ</translation>
    </message>
    <message>
        <source>Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.</source>
        <translation>สรุปจะส่งข้อความบนหน้าจอใน %1 พร้อมชื่อผู้ส่ง ไปยัง AI ของ Parlavent เพื่อเขียนสรุป</translation>
    </message>
</context>
<context>
    <name>ChatSummaryCardView</name>
    <message>
        <source>Summarize this chat</source>
        <translation>สรุปแชตนี้</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>อ่าน: %1</translation>
    </message>
    <message>
        <source>Scroll up in the chat to read more</source>
        <translation>เลื่อนขึ้นในแชตเพื่ออ่านเพิ่มเติม</translation>
    </message>
    <message>
        <source>Summarize in another language</source>
        <translation>สรุปเป็นภาษาอื่น</translation>
    </message>
    <message>
        <source>Sum up as: %1</source>
        <translation>สรุปแบบ: %1</translation>
    </message>
    <message>
        <source>Before your first chat summary</source>
        <translation>ก่อนการสรุปแชตครั้งแรก</translation>
    </message>
    <message>
        <source>I agree to share chat messages for summaries.</source>
        <translation>ฉันยินยอมให้แชร์ข้อความแชตเพื่อใช้สรุป</translation>
    </message>
    <message>
        <source>Couldn’t save your agreement, so nothing was sent.</source>
        <translation>บันทึกการยินยอมของคุณไม่ได้ จึงไม่มีการส่งข้อมูลใดๆ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
    <message>
        <source>No messages to read here</source>
        <translation>ไม่มีข้อความให้อ่านที่นี่</translation>
    </message>
    <message>
        <source>Select the messages, then use Ask › Summarize.</source>
        <translation>เลือกข้อความ แล้วใช้ ถาม › สรุป</translation>
    </message>
    <message>
        <source>Chat: %1</source>
        <translation>แชต: %1</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชต</translation>
    </message>
    <message>
        <source>Couldn’t tell who wrote each message</source>
        <translation>บอกไม่ได้ว่าใครเขียนข้อความใด</translation>
    </message>
    <message>
        <source>Too little to summarize yet. Select the messages and Ask about them.</source>
        <translation>ยังมีเนื้อหาน้อยเกินกว่าจะสรุป เลือกข้อความแล้วถามเกี่ยวกับข้อความเหล่านั้น</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>สรุป</translation>
    </message>
</context>
<context>
    <name>CheckDemo</name>
    <message>
        <source>Notes</source>
        <translation>โน้ต</translation>
    </message>
</context>
<context>
    <name>CheckDemoModel</name>
    <message>
        <source>Check</source>
        <translation>ตรวจ</translation>
    </message>
</context>
<context>
    <name>CheckFailure</name>
    <message>
        <source>Update Parlavent</source>
        <translation>อัปเดต Parlavent</translation>
    </message>
    <message>
        <source>Too many requests to %1. Wait a moment, then try again.</source>
        <translation>ส่งคำขอไปยัง %1 มากเกินไป รอสักครู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 is busy. Try again soon.</source>
        <translation>%1 ไม่ว่าง ลองอีกครั้งในไม่ช้า</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 ไม่ยอมรับคีย์ของคุณ</translation>
    </message>
    <message>
        <source>Your %1 credit has run out</source>
        <translation>เครดิต %1 ของคุณหมดแล้ว</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 ไม่มีโมเดลนี้ให้ใช้</translation>
    </message>
    <message>
        <source>Couldn’t reach %1. Check your connection and try again.</source>
        <translation>ติดต่อ %1 ไม่ได้ ตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>ข้อความนี้ไม่ได้รับการตรวจ</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>อ่านการตั้งค่าบริการ AI ของคุณไม่ได้</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>ตั้งค่าได้ใน การตั้งค่า › โมเดล</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>เพิ่มอีกครั้งใน การตั้งค่า › โมเดล</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>เติมเครดิต แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>เลือกโมเดลอื่นใน การตั้งค่า › โมเดล</translation>
    </message>
    <message>
        <source>%1 declined to check it.</source>
        <translation>%1 ปฏิเสธที่จะตรวจข้อความนี้</translation>
    </message>
</context>
<context>
    <name>CheckSources</name>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>การตรวจอัตโนมัติจับข้อผิดพลาดได้ทันทีในทุกแอป</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>เขียนใหม่หรือแปลสิ่งที่คุณเลือก</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>ใช้ได้กับภาษาที่คุณเขียน</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>คลาวด์</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>เอนจิน</translation>
    </message>
    <message>
        <source>Check takes up to about %1 characters. Open it in Write to check all of it.</source>
        <translation>ตรวจได้ครั้งละประมาณ %1 อักขระ เปิดใน Write เพื่อตรวจทั้งหมด</translation>
    </message>
    <message>
        <source>Select up to about %1 characters.</source>
        <translation>เลือกได้ไม่เกินประมาณ %1 อักขระ</translation>
    </message>
    <message>
        <source>Auto-check is paused until tomorrow, when your credits come back.</source>
        <translation>การตรวจอัตโนมัติหยุดชั่วคราวจนถึงพรุ่งนี้ เมื่อเครดิตของคุณกลับมา</translation>
    </message>
    <message>
        <source>Auto-check is paused until %1, when your credits come back.</source>
        <translation>การตรวจอัตโนมัติหยุดชั่วคราวจนถึง %1 เมื่อเครดิตของคุณกลับมา</translation>
    </message>
    <message>
        <source>You’ve used today’s %1 credits.</source>
        <translation>คุณใช้เครดิต %1 ของวันนี้หมดแล้ว</translation>
    </message>
    <message>
        <source>You’ve used today’s credits.</source>
        <translation>คุณใช้เครดิตของวันนี้หมดแล้ว</translation>
    </message>
    <message>
        <source>They come back at %1.</source>
        <translation>เครดิตจะกลับมาเวลา %1</translation>
    </message>
    <message>
        <source>They come back tomorrow.</source>
        <translation>เครดิตจะกลับมาพรุ่งนี้</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว ลงชื่อเข้าใช้อีกครั้ง แล้ว Parlavent จะเริ่มต้นที่นี่ในการ์ดนี้</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>ลงชื่อเข้าใช้ แล้ว Parlavent จะเริ่มต้นที่นี่</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>คีย์ของคุณ</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>บัญชีของคุณ</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>ไม่มีคีย์</translation>
    </message>
    <message>
        <source>%1 didn’t accept your key.</source>
        <translation>%1 ไม่ยอมรับคีย์ของคุณ</translation>
    </message>
    <message>
        <source>%1 isn’t connected.</source>
        <translation>%1 ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>%1 doesn’t offer this model.</source>
        <translation>%1 ไม่มีโมเดลนี้ให้ใช้</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>ตรวจนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>Sign in to check with Parlavent</source>
        <translation>ลงชื่อเข้าใช้เพื่อตรวจด้วย Parlavent</translation>
    </message>
    <message>
        <source>It’s free, with 1,000 credits a day.</source>
        <translation>ใช้ฟรี พร้อม 1,000 เครดิตต่อวัน</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้คีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>คีย์ของคุณจะอยู่ในคอมพิวเตอร์เครื่องนี้ คุณใช้ได้อีกครั้งเมื่อลงชื่อเข้าใช้ โดยไม่มีค่าใช้จ่าย</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว ลงชื่อเข้าใช้อีกครั้งเพื่อใช้คีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Your sign-in on this computer ended</source>
        <translation>การลงชื่อเข้าใช้ในคอมพิวเตอร์เครื่องนี้สิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>This check wasn’t sent. Sign in again to keep checking with Parlavent.</source>
        <translation>การตรวจนี้ไม่ได้ถูกส่ง ลงชื่อเข้าใช้อีกครั้งเพื่อตรวจด้วย Parlavent ต่อ</translation>
    </message>
    <message>
        <source>Today’s credits are used up</source>
        <translation>ใช้เครดิตวันนี้หมดแล้ว</translation>
    </message>
    <message>
        <source>Parlavent is busy with your other requests. Try again in a moment.</source>
        <translation>Parlavent กำลังทำคำขออื่นของคุณอยู่ ลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Too long to check</source>
        <translation>ยาวเกินกว่าจะตรวจได้</translation>
    </message>
    <message>
        <source>Too long to check at once</source>
        <translation>ยาวเกินกว่าจะตรวจได้ในครั้งเดียว</translation>
    </message>
    <message>
        <source>This text wasn’t checked</source>
        <translation>ข้อความนี้ไม่ได้รับการตรวจ</translation>
    </message>
    <message>
        <source>Couldn’t read your AI service settings</source>
        <translation>อ่านการตั้งค่าบริการ AI ของคุณไม่ได้</translation>
    </message>
    <message>
        <source>Nothing was sent. Try again in a moment.</source>
        <translation>ไม่มีการส่งข้อมูล ลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Update Parlavent</source>
        <translation>อัปเดต Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>เวอร์ชันนี้ไม่สามารถตรวจ เขียนใหม่ หรือแปลได้อีกต่อไป ฉบับร่างและการตั้งค่าของคุณยังปลอดภัย</translation>
    </message>
    <message>
        <source>Update Parlavent…</source>
        <translation>อัปเดต Parlavent…</translation>
    </message>
    <message>
        <source>Add it again in Settings › Models.</source>
        <translation>เพิ่มอีกครั้งใน การตั้งค่า › โมเดล</translation>
    </message>
    <message>
        <source>Set it up in Settings › Models.</source>
        <translation>ตั้งค่าได้ใน การตั้งค่า › โมเดล</translation>
    </message>
    <message>
        <source>Pick another in Settings › Models.</source>
        <translation>เลือกโมเดลอื่นใน การตั้งค่า › โมเดล</translation>
    </message>
    <message>
        <source>Add credit, then try again.</source>
        <translation>เติมเครดิต แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Paused while secure input is on.</source>
        <translation>หยุดชั่วคราวขณะที่เปิดการป้อนข้อมูลแบบปลอดภัย</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>ผู้ช่วยเขียน AI ของคุณ</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>ฟรี: 1,000 เครดิตต่อวัน</translation>
    </message>
    <message>
        <source>Credits follow how much Parlavent’s AI reads and writes for you: a check of a sentence takes a few, a long translation many.</source>
        <translation>เครดิตคิดตามปริมาณที่ AI ของ Parlavent อ่านและเขียนให้คุณ: การตรวจหนึ่งประโยคใช้ไม่กี่เครดิต การแปลยาวๆ ใช้หลายเครดิต</translation>
    </message>
    <message>
        <source>Free with an account.</source>
        <translation>ฟรีเมื่อมีบัญชี</translation>
    </message>
    <message>
        <source>Check the AI service’s details and its address: HTTPS, or HTTP on this computer.</source>
        <translation>ตรวจสอบรายละเอียดและที่อยู่ของบริการ AI: HTTPS หรือ HTTP บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln เครดิตต่อวัน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 จาก %Ln เครดิตวันนี้</numerusform>
        </translation>
    </message>
    <message>
        <source>Resets daily</source>
        <translation>รีเซ็ตทุกวัน</translation>
    </message>
    <message>
        <source>Resets at %1</source>
        <translation>รีเซ็ตเวลา %1</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>ออกจากระบบแล้ว</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>Sign in again to keep checking with Parlavent.</source>
        <translation>ลงชื่อเข้าใช้อีกครั้งเพื่อตรวจด้วย Parlavent ต่อ</translation>
    </message>
    <message>
        <source>Parlavent, signed out. %1. %2</source>
        <translation>Parlavent, ออกจากระบบแล้ว %1 %2</translation>
    </message>
    <message>
        <source>Parlavent, %1: %2.</source>
        <translation>Parlavent, %1: %2</translation>
    </message>
</context>
<context>
    <name>ChecksWidgetCard</name>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>เปิด %1 ในเบราว์เซอร์ของคุณ</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>CloudProviderConnections</name>
    <message>
        <source>Your account</source>
        <translation>บัญชีของคุณ</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>ไม่มีคีย์</translation>
    </message>
</context>
<context>
    <name>CopyRead</name>
    <message>
        <source>Parlavent copies the selection on each press, then puts your clipboard back.</source>
        <translation>Parlavent จะคัดลอกส่วนที่เลือกทุกครั้งที่กด แล้วคืนค่าคลิปบอร์ดของคุณ</translation>
    </message>
</context>
<context>
    <name>CustomProviderForm</name>
    <message>
        <source>Any OpenAI- or Anthropic-compatible service, over HTTPS, or HTTP on this computer, such as Ollama.</source>
        <translation>บริการใดก็ได้ที่เข้ากันได้กับ OpenAI หรือ Anthropic ผ่าน HTTPS หรือ HTTP บนคอมพิวเตอร์เครื่องนี้ เช่น Ollama</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>ชื่อที่แสดง</translation>
    </message>
    <message>
        <source>API root</source>
        <translation>ราก API</translation>
    </message>
    <message>
        <source>A new address clears the saved key. Enter it again after saving.</source>
        <translation>ที่อยู่ใหม่จะล้างคีย์ที่บันทึกไว้ ป้อนคีย์อีกครั้งหลังบันทึก</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Key header</source>
        <translation>ส่วนหัวของคีย์</translation>
    </message>
    <message>
        <source>Models — one id | Name per line</source>
        <translation>โมเดล — บรรทัดละหนึ่ง id | ชื่อ</translation>
    </message>
    <message>
        <source>Environment variable (optional)</source>
        <translation>ตัวแปรสภาพแวดล้อม (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>ส่วนหัวเพิ่มเติม</translation>
    </message>
    <message>
        <source>Name: value</source>
        <translation>ชื่อ: ค่า</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove AI Service…</source>
        <translation>เอาบริการ AI ออก…</translation>
    </message>
    <message>
        <source>Remove %1?</source>
        <translation>เอา %1 ออกไหม</translation>
    </message>
    <message>
        <source>Its details and saved key are deleted from this computer.</source>
        <translation>รายละเอียดและคีย์ที่บันทึกไว้จะถูกลบออกจากคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>My Gateway</source>
        <translation>เกตเวย์ของฉัน</translation>
    </message>
</context>
<context>
    <name>DemoButton</name>
    <message>
        <source>See how %1 works</source>
        <translation>ดูว่า %1 ทำงานอย่างไร</translation>
    </message>
</context>
<context>
    <name>DemoMarkCard</name>
    <message>
        <source>%1 1 of 1: replace %2 with %3</source>
        <translation>%1 1 จาก 1: แทนที่ %2 ด้วย %3</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>การสะกด</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>ไวยากรณ์</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>อ่านการแก้ไข %1 ออกเสียง</translation>
    </message>
</context>
<context>
    <name>DemoPronounce</name>
    <message>
        <source>Pronounce</source>
        <translation>การออกเสียง</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>ภาษาอังกฤษแบบอเมริกัน</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>ช้าๆ</translation>
    </message>
</context>
<context>
    <name>DemoReading</name>
    <message>
        <source>Close suggestions</source>
        <translation>ปิดคำแนะนำ</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>อ่านออกเสียง</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>ความหมาย</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>กำลังค้นหาความหมาย…</translation>
    </message>
</context>
<context>
    <name>DemoReview</name>
    <message>
        <source>Close suggestions</source>
        <translation>ปิดคำแนะนำ</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>ข้อความของคุณ</translation>
    </message>
</context>
<context>
    <name>DemoTranslate</name>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>จาก:</translation>
    </message>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (ตรวจพบ)</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>เป็น:</translation>
    </message>
    <message>
        <source>Your text · %1</source>
        <translation>ข้อความของคุณ · %1</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>ต้นฉบับ · %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>อ่านออกเสียง</translation>
    </message>
</context>
<context>
    <name>DemoWindowFrame</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>DictionaryAddedLine</name>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message>
        <source>Add “%1” to your dictionary</source>
        <translation>เพิ่ม “%1” ลงในพจนานุกรมของคุณ</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>เพิ่ม “%1” ลงในพจนานุกรมของคุณแล้ว</translation>
    </message>
    <message>
        <source>Undo adding %1</source>
        <translation>เลิกทำการเพิ่ม %1</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>พจนานุกรมของคุณมี %1 คำแล้ว เอาคำออกได้ในการตั้งค่า</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryRow</name>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Undo removing %1</source>
        <translation>เลิกทำการเอา %1 ออก</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>เอา %1 ออก</translation>
    </message>
</context>
<context>
    <name>DictionarySection</name>
    <message>
        <source>Your dictionary</source>
        <translation>พจนานุกรมของคุณ</translation>
    </message>
    <message>
        <source>Auto-check skips these words, on all your devices.</source>
        <translation>การตรวจอัตโนมัติจะข้ามคำเหล่านี้ ในทุกอุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>Add or find a word</source>
        <translation>เพิ่มหรือค้นหาคำ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>No words yet.</source>
        <translation>ยังไม่มีคำ</translation>
    </message>
</context>
<context>
    <name>DirectionRow</name>
    <message>
        <source>From:</source>
        <translation>จาก:</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>เป็น:</translation>
    </message>
</context>
<context>
    <name>DraftArrival</name>
    <message>
        <source>Parlavent never reads password fields.</source>
        <translation>Parlavent ไม่อ่านช่องรหัสผ่านเด็ดขาด</translation>
    </message>
    <message>
        <source>Parlavent never reads %1.</source>
        <translation>Parlavent ไม่อ่าน %1 เด็ดขาด</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>your Windows PC</source>
        <translation>พีซี Windows ของคุณ</translation>
    </message>
    <message>
        <source>your Mac</source>
        <translation>Mac ของคุณ</translation>
    </message>
    <message>
        <source>another Linux computer</source>
        <translation>คอมพิวเตอร์ Linux เครื่องอื่น</translation>
    </message>
    <message>
        <source>your browser</source>
        <translation>เบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>your account</source>
        <translation>บัญชีของคุณ</translation>
    </message>
    <message>
        <source>Couldn’t read the selection in %1 — write or paste it here instead.</source>
        <translation>อ่านส่วนที่เลือกใน %1 ไม่ได้ — เขียนหรือวางที่นี่แทน</translation>
    </message>
    <message>
        <source>Couldn’t read a selection — write or paste it here instead.</source>
        <translation>อ่านส่วนที่เลือกไม่ได้ — เขียนหรือวางที่นี่แทน</translation>
    </message>
    <message>
        <source>Paste it here, then press %1 to translate it.</source>
        <translation>วางที่นี่ แล้วกด %1 เพื่อแปล</translation>
    </message>
    <message>
        <source>Updated with changes from %1 at %2</source>
        <translation>อัปเดตด้วยการเปลี่ยนแปลงจาก %1 เมื่อ %2</translation>
    </message>
    <message>
        <source>Nothing was selected — write or paste it here instead.</source>
        <translation>ไม่ได้เลือกอะไรไว้ — เขียนหรือวางที่นี่แทน</translation>
    </message>
    <message>
        <source>Parlavent doesn’t read its own windows — write or paste it here instead.</source>
        <translation>Parlavent ไม่อ่านหน้าต่างของตัวเอง — เขียนหรือวางที่นี่แทน</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. The rest wasn’t pasted.</source>
        <translation>ฉบับร่างหนึ่งเก็บได้สูงสุด 100,000 อักขระ ส่วนที่เหลือไม่ได้ถูกวาง</translation>
    </message>
    <message>
        <source>A draft holds up to 100,000 characters. Delete some text to type more.</source>
        <translation>ฉบับร่างหนึ่งเก็บได้สูงสุด 100,000 อักขระ ลบข้อความบางส่วนเพื่อพิมพ์ต่อ</translation>
    </message>
</context>
<context>
    <name>DraftBanners</name>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>อัปเกรดเป็น Velto ↗</translation>
    </message>
    <message>
        <source>Opens the pricing page in your browser.</source>
        <translation>เปิดหน้าราคาในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Other apps are out of reach</source>
        <translation>เข้าถึงแอปอื่นไม่ได้</translation>
    </message>
    <message>
        <source>You can still check text here.</source>
        <translation>คุณยังตรวจข้อความที่นี่ได้</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>ให้สิทธิ์การเข้าถึง…</translation>
    </message>
    <message>
        <source>Opens the setup window, which asks the desktop for Accessibility access.</source>
        <translation>เปิดหน้าต่างการตั้งค่าเริ่มต้น ซึ่งจะขอสิทธิ์การช่วยการเข้าถึงจากเดสก์ท็อป</translation>
    </message>
</context>
<context>
    <name>DraftConflictView</name>
    <message>
        <source>What differs is highlighted. Nothing is lost until you choose.</source>
        <translation>ส่วนที่แตกต่างจะถูกไฮไลต์ ไม่มีอะไรหายไปจนกว่าคุณจะเลือก</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>ในคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Not in your account yet</source>
        <translation>ยังไม่อยู่ในบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Keep Both saves yours as a new draft.</source>
        <translation>“เก็บทั้งสองฉบับ” จะบันทึกฉบับของคุณเป็นฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>Use Saved Copy</source>
        <translation>ใช้สำเนาที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>เก็บฉบับของฉัน</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>เก็บทั้งสองฉบับ</translation>
    </message>
</context>
<context>
    <name>DraftEditorCoordinator</name>
    <message>
        <source>Draft</source>
        <translation>ฉบับร่าง</translation>
    </message>
    <message>
        <source>Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text.</source>
        <translation>พิมพ์หรือวางข้อความ แล้วเลือก “ตรวจฉบับร่าง” กด Ctrl-Enter เพื่อตรวจโดยไม่ต้องออกจากข้อความ</translation>
    </message>
</context>
<context>
    <name>DraftPaneBar</name>
    <message>
        <source>Runs the same check Parlavent uses on selected text.</source>
        <translation>ใช้การตรวจแบบเดียวกับที่ Parlavent ใช้กับข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Check draft, unavailable</source>
        <translation>ตรวจฉบับร่าง, ใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>ตรวจฉบับร่าง</translation>
    </message>
    <message>
        <source>nothing to check yet</source>
        <translation>ยังไม่มีอะไรให้ตรวจ</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Copy draft</source>
        <translation>คัดลอกฉบับร่าง</translation>
    </message>
    <message>
        <source>Copies the whole draft.</source>
        <translation>คัดลอกฉบับร่างทั้งหมด</translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message>
        <source>New Draft</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>%1 (your copy)</source>
        <translation>%1 (สำเนาของคุณ)</translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>รูปภาพนี้มีขนาดเกิน 10 MB</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>เพิ่มรูปภาพไม่ได้ในขณะนี้ ลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Your images use all of Free’s %1. Delete some, or upgrade to Velto.</source>
        <translation>รูปภาพของคุณใช้พื้นที่ %1 ของแผนฟรีจนเต็มแล้ว ลบบางรูปออก หรืออัปเกรดเป็น Velto</translation>
    </message>
    <message>
        <source>Your images use all of your room. Delete some to add more.</source>
        <translation>รูปภาพของคุณใช้พื้นที่จนเต็มแล้ว ลบบางรูปออกเพื่อเพิ่มรูปใหม่</translation>
    </message>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>รูปภาพ %n รูปยังไม่อยู่ในบัญชีของคุณ</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer only: written while another account was signed in</source>
        <translation>เก็บไว้ในคอมพิวเตอร์เครื่องนี้เท่านั้น: เขียนขณะที่บัญชีอื่นลงชื่อเข้าใช้อยู่</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>มีการเปลี่ยนแปลงในสองที่</translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>ยาวเกินกว่าจะซิงค์ได้ (%1 จาก %2 อักขระ)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>ยังไม่อยู่ในบัญชีของคุณ · จะลองอีกครั้งในไม่ช้า</translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>ยังไม่อยู่ในบัญชีของคุณ · ออฟไลน์</translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Image not available</source>
        <translation>รูปภาพไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Didn’t upload.</source>
        <translation>ไม่ได้อัปโหลด</translation>
    </message>
    <message>
        <source>Image not loaded</source>
        <translation>ไม่ได้โหลดรูปภาพ</translation>
    </message>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>วางรูปภาพ %n รูปไม่ได้ ให้คัดลอกทีละรูป แล้ววางที่นี่</numerusform>
        </translation>
    </message>
    <message>
        <source>This image is over 10 MB.</source>
        <translation>รูปภาพนี้มีขนาดเกิน 10 MB</translation>
    </message>
    <message>
        <source>A draft holds up to 50 images.</source>
        <translation>ฉบับร่างหนึ่งเก็บรูปภาพได้สูงสุด 50 รูป</translation>
    </message>
    <message>
        <source>Images can’t be added right now. Try again later.</source>
        <translation>เพิ่มรูปภาพไม่ได้ในขณะนี้ ลองอีกครั้งในภายหลัง</translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message>
        <source>Translate Selection</source>
        <translation>แปลข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>ออกเสียงข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>ตรวจข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Select text in any app.</source>
        <translation>เลือกข้อความในแอปใดก็ได้</translation>
    </message>
    <message>
        <source>Choose %1 in the system tray.</source>
        <translation>เลือก %1 ในถาดระบบ</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <translation>กด %1</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and the next words appear after the caret in blue. Tab takes a word, Shift-Tab the rest, and typing on ignores them.</source>
        <translation>การสาธิต: คุณพิมพ์แล้วหยุด คำถัดไปจะปรากฏหลังเคอร์เซอร์เป็นสีน้ำเงิน Tab รับทีละคำ Shift-Tab รับส่วนที่เหลือ และการพิมพ์ต่อจะไม่สนใจคำเหล่านั้น</translation>
    </message>
    <message>
        <source>Type, then pause after a space.</source>
        <translation>พิมพ์ แล้วหยุดหลังเว้นวรรค</translation>
    </message>
    <message>
        <source>The next words appear after the caret, in blue.</source>
        <translation>คำถัดไปจะปรากฏหลังเคอร์เซอร์เป็นสีน้ำเงิน</translation>
    </message>
    <message>
        <source>Tab takes a word.</source>
        <translation>Tab รับทีละคำ</translation>
    </message>
    <message>
        <source>Shift-Tab takes the rest. Keep typing to ignore them.</source>
        <translation>Shift-Tab รับส่วนที่เหลือ พิมพ์ต่อเพื่อไม่สนใจคำเหล่านั้น</translation>
    </message>
    <message>
        <source>Demo: you type and pause, and a mistake gets underlined. Clicking the underline shows the fix, and Accept puts it in.</source>
        <translation>การสาธิต: คุณพิมพ์แล้วหยุด ข้อผิดพลาดจะถูกขีดเส้นใต้ คลิกเส้นใต้เพื่อดูการแก้ไข แล้ว “ยอมรับ” จะใส่การแก้ไขนั้นให้</translation>
    </message>
    <message>
        <source>Type as you always do.</source>
        <translation>พิมพ์ตามปกติ</translation>
    </message>
    <message>
        <source>Pause, and Parlavent checks the paragraph.</source>
        <translation>หยุดพิมพ์ แล้ว Parlavent จะตรวจย่อหน้านั้น</translation>
    </message>
    <message>
        <source>Click an underline to see the fix, then Accept.</source>
        <translation>คลิกเส้นใต้เพื่อดูการแก้ไข แล้วเลือก “ยอมรับ”</translation>
    </message>
    <message>
        <source>Demo: selecting text with the mouse shows the pill beside it. Translate shows the translation, and the speaker reads the text aloud.</source>
        <translation>การสาธิต: เมื่อเลือกข้อความด้วยเมาส์ ปุ่มลอยจะแสดงอยู่ข้างๆ “แปล” จะแสดงคำแปล และปุ่มลำโพงจะอ่านข้อความออกเสียง</translation>
    </message>
    <message>
        <source>Press Translate, or %1 to hear it read aloud.</source>
        <translation>กด “แปล” หรือ %1 เพื่อฟังการอ่านออกเสียง</translation>
    </message>
    <message>
        <source>Select text with the mouse.</source>
        <translation>เลือกข้อความด้วยเมาส์</translation>
    </message>
    <message>
        <source>The pill appears beside it.</source>
        <translation>ปุ่มลอยจะปรากฏข้างๆ</translation>
    </message>
    <message>
        <source>Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.</source>
        <translation>การสาธิต: คำในข้อความจะได้ความหมายตามปกติก่อน แล้วจึงได้ความหมายที่ใช้ในประโยคนั้น</translation>
    </message>
    <message>
        <source>Select a word you’re reading.</source>
        <translation>เลือกคำที่คุณกำลังอ่าน</translation>
    </message>
    <message>
        <source>Alone, it gets its most common sense.</source>
        <translation>เมื่ออยู่เดี่ยวๆ จะได้ความหมายที่ใช้บ่อยที่สุด</translation>
    </message>
    <message>
        <source>With surrounding context on, its sentence is sent too.</source>
        <translation>เมื่อเปิดบริบทโดยรอบ ประโยคของคำนั้นจะถูกส่งไปด้วย</translation>
    </message>
    <message>
        <source>Now it gets the sense it has here.</source>
        <translation>ตอนนี้จะได้ความหมายที่ใช้ในที่นี้</translation>
    </message>
    <message>
        <source>Accept each change, or skip it.</source>
        <translation>ยอมรับหรือข้ามการเปลี่ยนแปลงแต่ละรายการ</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then accept or skip each change.</source>
        <translation>การสาธิต: เลือกข้อความแล้วเลือก %1 ในถาดระบบ จากนั้นยอมรับหรือข้ามการเปลี่ยนแปลงแต่ละรายการ</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then accept or skip each change.</source>
        <translation>การสาธิต: เลือกข้อความแล้วกด %1 จากนั้นยอมรับหรือข้ามการเปลี่ยนแปลงแต่ละรายการ</translation>
    </message>
    <message>
        <source>Pick a translation, and it replaces your selection.</source>
        <translation>เลือกคำแปล แล้วคำแปลจะแทนที่ส่วนที่คุณเลือก</translation>
    </message>
    <message>
        <source>Demo: select text and choose %1 in the system tray, then pick a translation to replace it.</source>
        <translation>การสาธิต: เลือกข้อความแล้วเลือก %1 ในถาดระบบ จากนั้นเลือกคำแปลเพื่อแทนที่</translation>
    </message>
    <message>
        <source>Demo: select text and press %1, then pick a translation to replace it.</source>
        <translation>การสาธิต: เลือกข้อความแล้วกด %1 จากนั้นเลือกคำแปลเพื่อแทนที่</translation>
    </message>
    <message>
        <source>Demo: select words and choose %1 in the system tray to see how each one sounds. Play reads them aloud.</source>
        <translation>การสาธิต: เลือกคำแล้วเลือก %1 ในถาดระบบเพื่อดูว่าแต่ละคำออกเสียงอย่างไร “เล่น” จะอ่านออกเสียงให้</translation>
    </message>
    <message>
        <source>Demo: select words and press %1 to see how each one sounds. Play reads them aloud.</source>
        <translation>การสาธิต: เลือกคำแล้วกด %1 เพื่อดูว่าแต่ละคำออกเสียงอย่างไร “เล่น” จะอ่านออกเสียงให้</translation>
    </message>
    <message>
        <source>Select the words.</source>
        <translation>เลือกคำ</translation>
    </message>
    <message>
        <source>See how each word sounds, and press Play to hear it.</source>
        <translation>ดูว่าแต่ละคำออกเสียงอย่างไร แล้วกด “เล่น” เพื่อฟัง</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 คำ</numerusform>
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
        <translation>ระดับ %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>หัวเรื่อง</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>การจัดรูปแบบ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>ตัวหนา</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>ตัวเอียง</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>ขีดทับ</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>รายการสัญลักษณ์แสดงหัวข้อย่อย</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>รายการลำดับเลข</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>รายการตรวจสอบ</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>คำพูดอ้างอิง</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>โค้ด</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>หัวเรื่อง %1</translation>
    </message>
</context>
<context>
    <name>GeneralPanel</name>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Only Parlavent’s menus and windows. It checks every language you write in either way.</source>
        <translation>เฉพาะเมนูและหน้าต่างของ Parlavent ไม่ว่าอย่างไร Parlavent ก็ตรวจทุกภาษาที่คุณเขียน</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>เลือก…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>เริ่มใหม่เดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>เรียกใช้เมื่อเริ่มระบบ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>ตรวจหาอัปเดตโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Parlavent tells you when an update is ready. You choose when to install it.</source>
        <translation>Parlavent จะแจ้งคุณเมื่ออัปเดตพร้อมแล้ว คุณเลือกได้ว่าจะติดตั้งเมื่อใด</translation>
    </message>
</context>
<context>
    <name>HotkeyPanel</name>
    <message>
        <source>Change in Profile ›</source>
        <translation>เปลี่ยนในโปรไฟล์ ›</translation>
    </message>
    <message>
        <source>While recording a new one</source>
        <translation>ขณะบันทึกปุ่มลัดใหม่</translation>
    </message>
    <message>
        <source>Esc cancels. Keys your desktop already uses are refused.</source>
        <translation>Esc เพื่อยกเลิก ปุ่มที่เดสก์ท็อปใช้อยู่แล้วจะถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The same actions, without the keys</source>
        <translation>การกระทำเดียวกัน โดยไม่ต้องใช้ปุ่ม</translation>
    </message>
    <message>
        <source>Tray menu</source>
        <translation>เมนูถาดระบบ</translation>
    </message>
    <message>
        <source>Check, Translate and Pronounce Selection.</source>
        <translation>ตรวจ แปล และออกเสียงข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Opens when nothing is selected.</source>
        <translation>เปิดขึ้นเมื่อไม่ได้เลือกอะไรไว้</translation>
    </message>
    <message>
        <source>Defaults: Ctrl+Shift+Super+D, T and P.</source>
        <translation>ค่าเริ่มต้น: Ctrl+Shift+Super+D, T และ P</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>InlineAcceptedView</name>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
</context>
<context>
    <name>InlineAskCardView</name>
    <message>
        <source>Ask</source>
        <translation>ถาม</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>ที่เลือก</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>ข้อความของคุณ</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>อ่านข้อความที่เลือกออกเสียง</translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message>
        <source>Parlavent in %1: %2</source>
        <translation>Parlavent ใน %1: %2</translation>
    </message>
    <message>
        <source>Parlavent in %1</source>
        <translation>Parlavent ใน %1</translation>
    </message>
    <message>
        <source>Parlavent, checking</source>
        <translation>Parlavent, กำลังตรวจ</translation>
    </message>
    <message>
        <source>Parlavent can’t underline text in %1</source>
        <translation>Parlavent ขีดเส้นใต้ข้อความใน %1 ไม่ได้</translation>
    </message>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, คำแนะนำ %L1 รายการ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineCardFrame</name>
    <message>
        <source>Previous or next</source>
        <translation>ก่อนหน้าหรือถัดไป</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>เบต้า</translation>
    </message>
    <message>
        <source>Parlavent hasn’t tested this app yet</source>
        <translation>Parlavent ยังไม่ได้ทดสอบแอปนี้</translation>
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
        <translation>น้ำเสียง</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>การสะกด</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>ไวยากรณ์</translation>
    </message>
</context>
<context>
    <name>InlineIssue</name>
    <message>
        <source>Tone</source>
        <translation>น้ำเสียง</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>การสะกด</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>ไวยากรณ์</translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message>
        <source>Previous or next underline</source>
        <translation>เส้นใต้ก่อนหน้าหรือถัดไป</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Leaves this unchanged and moves to the next one.</source>
        <translation>คงส่วนนี้ไว้ตามเดิม แล้วไปยังรายการถัดไป</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>รายงาน…</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>ยอมรับทั้งหมด %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>เลิกทำการยอมรับการแก้ไข %1 รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: “%2” to “%3”</source>
        <translation>%1: “%2” เป็น “%3”</translation>
    </message>
    <message>
        <source>%1 %2 of %3: replace %4 with %5</source>
        <translation>%1 %2 จาก %3: แทนที่ %4 ด้วย %5</translation>
    </message>
    <message>
        <source>This text changed — the fix no longer fits.</source>
        <translation>ข้อความนี้เปลี่ยนไปแล้ว — การแก้ไขใช้ไม่ได้อีกต่อไป</translation>
    </message>
    <message>
        <source>Read fix %1 aloud</source>
        <translation>อ่านการแก้ไข %1 ออกเสียง</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 รายการในข้อความนี้</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>ยอมรับการแก้ไข %L1 รายการแล้ว</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (เดิม: %2)</translation>
    </message>
</context>
<context>
    <name>InlineIssuesCardView</name>
    <message>
        <source>Accept all</source>
        <translation>ยอมรับทั้งหมด</translation>
    </message>
</context>
<context>
    <name>InlineMarkCardView</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>InlineOverlays</name>
    <message>
        <source>Parlavent underlines</source>
        <translation>เส้นใต้ของ Parlavent</translation>
    </message>
    <message>
        <source>Parlavent badge</source>
        <translation>ป้าย Parlavent</translation>
    </message>
    <message>
        <source>Parlavent rewrite pill</source>
        <translation>ปุ่มลอยเขียนใหม่ของ Parlavent</translation>
    </message>
</context>
<context>
    <name>InlinePillAskSegment</name>
    <message>
        <source>Ask AI about the selection</source>
        <translation>ถาม AI เกี่ยวกับส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>ถาม</translation>
    </message>
</context>
<context>
    <name>InlinePillView</name>
    <message>
        <source>Rewrite</source>
        <translation>เขียนใหม่</translation>
    </message>
    <message>
        <source>Rewrite the selection</source>
        <translation>เขียนส่วนที่เลือกใหม่</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Translate the selection</source>
        <translation>แปลส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>หยุดอ่าน</translation>
    </message>
    <message>
        <source>Read the selection aloud</source>
        <translation>อ่านส่วนที่เลือกออกเสียง</translation>
    </message>
</context>
<context>
    <name>InlineRewriteActions</name>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>แทนที่ส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>รายงาน…</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>จาก %1 เลือกภาษาของข้อความ</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>เป็น %1 เลือกภาษาที่จะแปลเป็น</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>ตรวจพบ</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>แปลเป็น</translation>
    </message>
    <message>
        <source>Other languages</source>
        <translation>ภาษาอื่นๆ</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>ตรวจนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>แปลนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>ได้ 1 รายการแล้ว กำลังตรวจส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>ได้ 1 รายการแล้ว กำลังแปลส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>Translating the rest…</source>
        <translation>กำลังแปลส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>กำลังตรวจส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>กำลังแปลด้วย Parlavent</translation>
    </message>
    <message>
        <source>Rewriting with %1…</source>
        <translation>กำลังเขียนใหม่ด้วย %1…</translation>
    </message>
    <message>
        <source>Rewriting…</source>
        <translation>กำลังเขียนใหม่…</translation>
    </message>
    <message>
        <source>Read option %1 aloud</source>
        <translation>อ่านตัวเลือก %1 ออกเสียง</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>แทนที่ส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>อ่านออกเสียง</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>รายงาน</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 ตัวเลือก</numerusform>
        </translation>
    </message>
    <message>
        <source>Translating the rest… This can take up to a minute.</source>
        <translation>กำลังแปลส่วนที่เหลือ… อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>Checking the rest… This can take up to a minute.</source>
        <translation>กำลังตรวจส่วนที่เหลือ… อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>Translating with Parlavent. This can take up to a minute.</source>
        <translation>กำลังแปลด้วย Parlavent. อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>Rewriting with %1… This can take up to a minute.</source>
        <translation>กำลังเขียนใหม่ด้วย %1… อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>Rewriting… This can take up to a minute.</source>
        <translation>กำลังเขียนใหม่… อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
</context>
<context>
    <name>InlineRewriteCardView</name>
    <message>
        <source>Rewrite</source>
        <translation>เขียนใหม่</translation>
    </message>
    <message>
        <source>Previous or next</source>
        <translation>ก่อนหน้าหรือถัดไป</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>แปลอีกครั้งด้วย</translation>
    </message>
    <message>
        <source>Rewrite again with</source>
        <translation>เขียนใหม่อีกครั้งด้วย</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>ที่เลือก: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ขยายอยู่</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>ยุบอยู่</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>ที่เลือก</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>อ่านข้อความที่เลือกออกเสียง</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>แปลนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>ตรวจนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>No other way to write it came back.</source>
        <translation>ไม่ได้รับวิธีเขียนแบบอื่นกลับมา</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>อัปเกรดเป็น Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>ต้องการมากกว่านี้ใช่ไหม ติดต่อเรา</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Opens the upgrade page in your browser.</source>
        <translation>เปิดหน้าอัปเกรดในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Writes an email to Parlavent support in your mail app.</source>
        <translation>เขียนอีเมลถึงฝ่ายสนับสนุนของ Parlavent ในแอปอีเมลของคุณ</translation>
    </message>
</context>
<context>
    <name>InlineSignInCardView</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>InlineUpdateCardView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>อัปเดต Parlavent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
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
        <translation>ค้นหาภาษา</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No language matches “%1”.</source>
        <translation>ไม่มีภาษาที่ตรงกับ “%1”</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginViewModel</name>
    <message>
        <source>Parlavent will now start automatically when you log in to this computer.</source>
        <translation>Parlavent จะเริ่มทำงานโดยอัตโนมัติเมื่อคุณเข้าสู่ระบบคอมพิวเตอร์เครื่องนี้</translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message>
        <source>Suggestions ready</source>
        <translation>คำแนะนำพร้อมแล้ว</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>กำลังตรวจด้วย %1</translation>
    </message>
    <message>
        <source>Checking text…</source>
        <translation>กำลังตรวจข้อความ…</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>ไม่มีการแก้ไขให้แสดง</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>ไม่พบปัญหา</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>ละคำแนะนำ %1 รายการที่เปลี่ยนการจัดรูปแบบไว้</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 more that changed the formatting.</source>
        <translation>ละอีก 1 รายการที่เปลี่ยนการจัดรูปแบบไว้</translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>ละอีก %1 รายการที่เปลี่ยนการจัดรูปแบบไว้</numerusform>
        </translation>
    </message>
    <message>
        <source>Write opened. Type or paste text, then choose Check draft.</source>
        <translation>เปิด Write แล้ว พิมพ์หรือวางข้อความ แล้วเลือก “ตรวจฉบับร่าง”</translation>
    </message>
</context>
<context>
    <name>MenuBarAppDelegate</name>
    <message>
        <source>Quit Anyway</source>
        <translation>ออกเลย</translation>
    </message>
</context>
<context>
    <name>ModelActiveIndicator</name>
    <message>
        <source>Active</source>
        <translation>ใช้งานอยู่</translation>
    </message>
</context>
<context>
    <name>ModelCloudRow</name>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>แก้ไข…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>แก้ไข %1</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>เลือกโมเดล</translation>
    </message>
    <message>
        <source>Model for %1</source>
        <translation>โมเดลสำหรับ %1</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Activate %1</source>
        <translation>เปิดใช้งาน %1</translation>
    </message>
    <message>
        <source>Checks then send the selected text to %1.</source>
        <translation>จากนี้การตรวจจะส่งข้อความที่เลือกไปยัง %1</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Deactivate %1</source>
        <translation>ปิดใช้งาน %1</translation>
    </message>
    <message>
        <source>Stops checking with %1. Its key stays saved.</source>
        <translation>หยุดตรวจด้วย %1 คีย์ยังบันทึกไว้อยู่</translation>
    </message>
    <message>
        <source>Stops checking with %1.</source>
        <translation>หยุดตรวจด้วย %1</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>ตั้งค่า…</translation>
    </message>
    <message>
        <source>Set up %1</source>
        <translation>ตั้งค่า %1</translation>
    </message>
    <message>
        <source>Adds a key for %1. It also works without one.</source>
        <translation>เพิ่มคีย์สำหรับ %1 แม้ไม่มีคีย์ก็ใช้งานได้</translation>
    </message>
    <message>
        <source>Shows how to connect %1.</source>
        <translation>แสดงวิธีเชื่อมต่อ %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Disconnect %1</source>
        <translation>ตัดการเชื่อมต่อ %1</translation>
    </message>
    <message>
        <source>Removes the saved key for %1.</source>
        <translation>เอาคีย์ที่บันทึกไว้สำหรับ %1 ออก</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Sign in to use Parlavent Engine</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้ Parlavent Engine</translation>
    </message>
    <message>
        <source>Use $%1</source>
        <translation>ใช้ $%1</translation>
    </message>
    <message>
        <source>Read for each request, never copied</source>
        <translation>อ่านทุกครั้งที่ส่งคำขอ ไม่มีการคัดลอก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Sign in to use your own key.</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้คีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Couldn’t connect. Check the key and try again.</source>
        <translation>เชื่อมต่อไม่ได้ ตรวจสอบคีย์แล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>ModelKeyEntryForm</name>
    <message>
        <source>API key</source>
        <translation>คีย์ API</translation>
    </message>
    <message>
        <source>%1 API key</source>
        <translation>คีย์ API ของ %1</translation>
    </message>
    <message>
        <source>Paste your key</source>
        <translation>วางคีย์ของคุณ</translation>
    </message>
    <message>
        <source>Get a key from %1 ↗</source>
        <translation>รับคีย์จาก %1 ↗</translation>
    </message>
    <message>
        <source>Opens %1’s API key page in your browser.</source>
        <translation>เปิดหน้าคีย์ API ของ %1 ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Learn more ↗</source>
        <translation>ดูข้อมูลเพิ่มเติม ↗</translation>
    </message>
    <message>
        <source>Learn more about your own key</source>
        <translation>ดูข้อมูลเพิ่มเติมเกี่ยวกับการใช้คีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>เปิดเอกสารของ Parlavent ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Use $%1 instead</source>
        <translation>ใช้ $%1 แทน</translation>
    </message>
    <message>
        <source>Reads %1 for each request without copying its value.</source>
        <translation>อ่าน %1 ทุกครั้งที่ส่งคำขอ โดยไม่คัดลอกค่า</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>ModelSearchField</name>
    <message>
        <source>Search models</source>
        <translation>ค้นหาโมเดล</translation>
    </message>
    <message>
        <source>Search models and AI services</source>
        <translation>ค้นหาโมเดลและบริการ AI</translation>
    </message>
</context>
<context>
    <name>ModelsPanel</name>
    <message>
        <source>Edit AI service</source>
        <translation>แก้ไขบริการ AI</translation>
    </message>
    <message>
        <source>Add an AI service</source>
        <translation>เพิ่มบริการ AI</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>ไม่มีรายการที่ตรงกับ “%1”</translation>
    </message>
    <message>
        <source>With your Parlavent account</source>
        <translation>ด้วยบัญชี Parlavent ของคุณ</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>ออกจากระบบแล้ว</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>sign in to use</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้งาน</translation>
    </message>
    <message>
        <source>%1 is active. Checks now send the selected text to %1.</source>
        <translation>%1 ใช้งานอยู่ จากนี้การตรวจจะส่งข้อความที่เลือกไปยัง %1</translation>
    </message>
    <message>
        <source>%1 is deactivated. Checks no longer send the selected text to %1.</source>
        <translation>ปิดใช้งาน %1 แล้ว การตรวจจะไม่ส่งข้อความที่เลือกไปยัง %1 อีก</translation>
    </message>
    <message>
        <source>%1 connected.</source>
        <translation>เชื่อมต่อ %1 แล้ว</translation>
    </message>
    <message>
        <source>Saved. Couldn’t check the key with %1.</source>
        <translation>บันทึกแล้ว ตรวจสอบคีย์กับ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>ตัดการเชื่อมต่อ %1 แล้ว</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <translation>เอา %1 ออกแล้ว</translation>
    </message>
    <message>
        <source>Couldn’t change %1. Try again.</source>
        <translation>เปลี่ยน %1 ไม่ได้ ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>เข้ากันได้กับ Anthropic</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>เข้ากันได้กับ OpenAI</translation>
    </message>
    <message>
        <source>%1 is read only by %2. Use another name.</source>
        <translation>%1 อ่านได้โดย %2 เท่านั้น ใช้ชื่ออื่น</translation>
    </message>
    <message>
        <source>%1 usually belongs to another service.</source>
        <translation>%1 มักเป็นของบริการอื่น</translation>
    </message>
    <message>
        <source>Use a name ending in _KEY or _TOKEN.</source>
        <translation>ใช้ชื่อที่ลงท้ายด้วย _KEY หรือ _TOKEN</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on this computer.</source>
        <translation>ข้อความและคีย์ของคุณจะส่งไปยัง %1 บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Your text and key will go to %1, on your local network.</source>
        <translation>ข้อความและคีย์ของคุณจะส่งไปยัง %1 บนเครือข่ายท้องถิ่นของคุณ</translation>
    </message>
    <message>
        <source>Your text and key will go to %1.</source>
        <translation>ข้อความและคีย์ของคุณจะส่งไปยัง %1</translation>
    </message>
    <message>
        <source>HTTP is only for a service on this computer. Use https://.</source>
        <translation>HTTP ใช้ได้เฉพาะบริการบนคอมพิวเตอร์เครื่องนี้ ใช้ https://</translation>
    </message>
    <message>
        <source>An AI service with this ID exists already. Choose another ID.</source>
        <translation>มีบริการ AI ที่ใช้ ID นี้อยู่แล้ว เลือก ID อื่น</translation>
    </message>
</context>
<context>
    <name>ModelsView</name>
    <message>
        <source>Add AI Service…</source>
        <translation>เพิ่มบริการ AI…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>ล้างการค้นหา</translation>
    </message>
    <message>
        <source>AI services</source>
        <translation>บริการ AI</translation>
    </message>
    <message>
        <source>Checking with</source>
        <translation>กำลังตรวจด้วย</translation>
    </message>
    <message>
        <source>Checking with %1, %2</source>
        <translation>ตรวจด้วย %1, %2</translation>
    </message>
    <message>
        <source>Your Parlavent account</source>
        <translation>บัญชี Parlavent ของคุณ</translation>
    </message>
</context>
<context>
    <name>NewDraftsSection</name>
    <message>
        <source>New drafts</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>What a draft starts with. Each&#xa0;draft can still turn them on or&#xa0;off.</source>
        <translation>ค่าเริ่มต้นของฉบับร่าง แต่ละฉบับร่างยังเปิดหรือปิดได้เอง</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>ตรวจอัตโนมัติ</translation>
    </message>
    <message>
        <source>Grammar, spelling and tone, checked as you type. Each&#xa0;check&#xa0;spends&#xa0;credits.</source>
        <translation>ตรวจไวยากรณ์ การสะกด และน้ำเสียงขณะพิมพ์ การตรวจแต่ละครั้งใช้เครดิต</translation>
    </message>
    <message>
        <source>Predict as you type</source>
        <translation>คาดเดาคำขณะพิมพ์</translation>
    </message>
    <message>
        <source>The next words after the caret, in Write on the&#xa0;web.</source>
        <translation>คำถัดไปหลังเคอร์เซอร์ ใน Write บนเว็บ</translation>
    </message>
</context>
<context>
    <name>OtherAppAction</name>
    <message>
        <source>✓ Yours</source>
        <translation>✓ ของคุณ</translation>
    </message>
</context>
<context>
    <name>OtherApps</name>
    <message>
        <source>%1, on your account</source>
        <translation>%1 ในบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent สำหรับ Chrome และ Edge</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>เบราว์เซอร์</translation>
    </message>
    <message>
        <source>Auto-check on every web page</source>
        <translation>ตรวจอัตโนมัติในทุกหน้าเว็บ</translation>
    </message>
    <message>
        <source>Add ↗</source>
        <translation>เพิ่ม ↗</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent บนเว็บ</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>เว็บ</translation>
    </message>
    <message>
        <source>Write from any computer</source>
        <translation>เขียนได้จากทุกคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Open ↗</source>
        <translation>เปิด ↗</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>แอป Parlavent ทั้งหมด</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>แอปทั้งหมด</translation>
    </message>
    <message>
        <source>Mac, Windows, browsers and the web</source>
        <translation>Mac, Windows, เบราว์เซอร์ และเว็บ</translation>
    </message>
    <message>
        <source>See all ↗</source>
        <translation>ดูทั้งหมด ↗</translation>
    </message>
</context>
<context>
    <name>OtherAppsSection</name>
    <message>
        <source>Get Parlavent on</source>
        <translation>ใช้ Parlavent บน</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>เปิดในเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
</context>
<context>
    <name>OverlayDragArea</name>
    <message>
        <source>Parlavent drag area</source>
        <translation>พื้นที่ลากของ Parlavent</translation>
    </message>
</context>
<context>
    <name>PredictDemo</name>
    <message>
        <source>Reply · Mail</source>
        <translation>ตอบกลับ · Mail</translation>
    </message>
    <message>
        <source>Take a word</source>
        <translation>รับหนึ่งคำ</translation>
    </message>
    <message>
        <source>Take the rest</source>
        <translation>รับส่วนที่เหลือ</translation>
    </message>
</context>
<context>
    <name>PredictionGhost</name>
    <message>
        <source>Parlavent prediction</source>
        <translation>คำคาดเดาของ Parlavent</translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>Predictions are off in this field</source>
        <translation>ปิดการคาดเดาคำในช่องนี้</translation>
    </message>
    <message>
        <source>Suggestion: %1</source>
        <translation>คำแนะนำ: %1</translation>
    </message>
    <message>
        <source>Predictions are paused here until %1</source>
        <translation>การคาดเดาคำหยุดชั่วคราวที่นี่จนถึง %1</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>ขอบคุณ Parlavent อ่านรายงานแบบนี้ทุกฉบับ</translation>
    </message>
    <message>
        <source>Reports are paused right now.</source>
        <translation>หยุดรับรายงานชั่วคราวในขณะนี้</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>ถึงขีดจำกัดการรายงานแล้วในตอนนี้ ขอบคุณ!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>ลงชื่อเข้าใช้เพื่อส่งรายงาน</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>ส่งรายงานไม่ได้ ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Report a problem in %1</source>
        <translation>รายงานปัญหาใน %1</translation>
    </message>
    <message>
        <source>Sends %1, %2 and how auto-check works there. Never your text.</source>
        <translation>ส่ง %1, %2 และการทำงานของการตรวจอัตโนมัติในแอปนั้น ไม่รวมข้อความของคุณเด็ดขาด</translation>
    </message>
    <message>
        <source>Sends %1 %2, %3 and how auto-check works there. Never your text.</source>
        <translation>ส่ง %1 %2, %3 และการทำงานของการตรวจอัตโนมัติในแอปนั้น ไม่รวมข้อความของคุณเด็ดขาด</translation>
    </message>
</context>
<context>
    <name>ProblemReportView</name>
    <message>
        <source>Thanks. Parlavent reads every report like this.</source>
        <translation>ขอบคุณ Parlavent อ่านรายงานแบบนี้ทุกฉบับ</translation>
    </message>
    <message>
        <source>Add a note (optional)</source>
        <translation>เพิ่มหมายเหตุ (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>เลือก…</translation>
    </message>
    <message>
        <source>Opens a profile to edit. The default profile is where checks start.</source>
        <translation>เปิดโปรไฟล์เพื่อแก้ไข โปรไฟล์เริ่มต้นคือโปรไฟล์ที่การตรวจเริ่มใช้</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>ใหม่…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>ทำสำเนา</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>ลบ…</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Checks start with this profile</source>
        <translation>การตรวจจะเริ่มด้วยโปรไฟล์นี้</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>ตั้งเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Start every check with this profile</source>
        <translation>เริ่มการตรวจทุกครั้งด้วยโปรไฟล์นี้</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>ชื่อโปรไฟล์</translation>
    </message>
    <message>
        <source>Writing context</source>
        <translation>บริบทการเขียน</translation>
    </message>
    <message>
        <source>Sets the tone of suggestions.</source>
        <translation>กำหนดน้ำเสียงของคำแนะนำ</translation>
    </message>
    <message>
        <source>Changes tone only, never grammar or spelling.</source>
        <translation>เปลี่ยนเฉพาะน้ำเสียง ไม่เปลี่ยนไวยากรณ์หรือการสะกด</translation>
    </message>
    <message>
        <source>Rewrite options</source>
        <translation>ตัวเลือกการเขียนใหม่</translation>
    </message>
    <message>
        <source>How many versions Rewrite offers you.</source>
        <translation>จำนวนเวอร์ชันที่ “เขียนใหม่” เสนอให้คุณ</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>คำสั่งที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Guides tone only.</source>
        <translation>กำหนดแนวทางเฉพาะน้ำเสียง</translation>
    </message>
    <message>
        <source>Guides the tone of suggestions. Grammar checks stay the same.</source>
        <translation>กำหนดแนวทางน้ำเสียงของคำแนะนำ การตรวจไวยากรณ์ยังเหมือนเดิม</translation>
    </message>
    <message>
        <source>Optional: your tone and voice</source>
        <translation>ไม่บังคับ: น้ำเสียงและลีลาของคุณ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>My profile</source>
        <translation>โปรไฟล์ของฉัน</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>โปรไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>สำเนาของ %1</translation>
    </message>
</context>
<context>
    <name>ProfileSwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>โปรไฟล์: %1</translation>
    </message>
    <message>
        <source>Checks the same text again with another profile.</source>
        <translation>ตรวจข้อความเดิมอีกครั้งด้วยโปรไฟล์อื่น</translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message>
        <source>compact</source>
        <translation>ขนาดเล็ก</translation>
    </message>
    <message>
        <source>IPA is available for English words. Play reads it in %1.</source>
        <translation>มี IPA สำหรับคำภาษาอังกฤษ “เล่น” จะอ่านด้วย %1</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads it.</source>
        <translation>ไม่มีข้อมูล IPA สำหรับ %1 “เล่น” ยังอ่านคำนี้ได้</translation>
    </message>
    <message>
        <source>No IPA on file for %1. Play still reads them.</source>
        <translation>ไม่มีข้อมูล IPA สำหรับ %1 “เล่น” ยังอ่านคำเหล่านี้ได้</translation>
    </message>
    <message>
        <source>US English</source>
        <translation>ภาษาอังกฤษแบบอเมริกัน</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 คำ</numerusform>
        </translation>
    </message>
    <message>
        <source>IPA is available for English words.</source>
        <translation>มี IPA สำหรับคำภาษาอังกฤษ</translation>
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
        <translation>การออกเสียง</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>ช้าๆ</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <source>Read aloud on this computer</source>
        <translation>อ่านออกเสียงในคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>กลับไปที่ข้อความ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Can’t read the selection here</source>
        <translation>อ่านส่วนที่เลือกที่นี่ไม่ได้</translation>
    </message>
    <message>
        <source>Nothing here to check: only numbers, images or code.</source>
        <translation>ไม่มีอะไรให้ตรวจที่นี่: มีเพียงตัวเลข รูปภาพ หรือโค้ด</translation>
    </message>
    <message>
        <source>Your **AI writing companion**
Work smarter. **Get more done.**</source>
        <translation>**ผู้ช่วยเขียน AI** ของคุณ
ทำงานอย่างชาญฉลาด **ทำงานได้มากขึ้น**</translation>
    </message>
    <message>
        <source>Set Up Parlavent</source>
        <translation>ตั้งค่า Parlavent</translation>
    </message>
    <message>
        <source>Assistive technologies</source>
        <translation>เทคโนโลยีสิ่งอำนวยความสะดวก</translation>
    </message>
    <message>
        <source>In %1, turn on %2.</source>
        <translation>ใน %1 ให้เปิด %2</translation>
    </message>
    <message>
        <source>Settings couldn’t be opened. Go to %1.</source>
        <translation>เปิดการตั้งค่าไม่ได้ ไปที่ %1</translation>
    </message>
    <message>
        <source>Opens %1 in Settings again, with the guide.</source>
        <translation>เปิด %1 ในการตั้งค่าอีกครั้ง พร้อมคู่มือ</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>ตรวจอัตโนมัติ</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>ตรวจ</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>เขียนใหม่</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>คาดเดาคำ</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <source>Mistakes are underlined as you type, in any app. **Click the underline, then Accept.**</source>
        <translation>ข้อผิดพลาดจะถูกขีดเส้นใต้ขณะพิมพ์ ในทุกแอป **คลิกเส้นใต้ แล้วเลือก “ยอมรับ”**</translation>
    </message>
    <message>
        <source>**Select text in any app and press your shortcut** to check all of it at once. Press it now, or click the keys.</source>
        <translation>**เลือกข้อความในแอปใดก็ได้แล้วกดปุ่มลัดของคุณ** เพื่อตรวจทั้งหมดในครั้งเดียว กดเลยตอนนี้ หรือคลิกที่ปุ่ม</translation>
    </message>
    <message>
        <source>**Select your own words and click Rewrite** for another way to say it.</source>
        <translation>**เลือกถ้อยคำของคุณเองแล้วคลิก “เขียนใหม่”** เพื่อดูวิธีพูดแบบอื่น</translation>
    </message>
    <message>
        <source>**Select text you’re reading and click Translate.** Any language.</source>
        <translation>**เลือกข้อความที่คุณกำลังอ่านแล้วคลิก “แปล”** ได้ทุกภาษา</translation>
    </message>
    <message>
        <source>The next words show after a pause. **Press Tab for one word, Shift-Tab for all.**</source>
        <translation>คำถัดไปจะแสดงหลังจากหยุดพิมพ์ **กด Tab เพื่อรับหนึ่งคำ Shift-Tab เพื่อรับทั้งหมด**</translation>
    </message>
    <message>
        <source>**Click the badge in a chat’s message box** to catch up on what you missed.</source>
        <translation>**คลิกป้ายในช่องข้อความของแชต** เพื่อตามให้ทันสิ่งที่คุณพลาดไป</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>ปัจจุบัน</translation>
    </message>
    <message>
        <source>Not opened yet</source>
        <translation>ยังไม่ได้เปิด</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 จาก %2</translation>
    </message>
    <message>
        <source>Turn Parlavent on in your desktop’s startup applications.</source>
        <translation>เปิด Parlavent ในแอปพลิเคชันเริ่มต้นระบบของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>The startup entry couldn’t be changed. You can set it in your desktop’s startup applications.</source>
        <translation>เปลี่ยนรายการเริ่มต้นระบบไม่ได้ คุณตั้งค่าได้ในแอปพลิเคชันเริ่มต้นระบบของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in to this computer.</source>
        <translation>เริ่ม Parlavent โดยอัตโนมัติเมื่อคุณเข้าสู่ระบบคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>พร้อมใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Almost set</source>
        <translation>เกือบพร้อมแล้ว</translation>
    </message>
    <message>
        <source>Select text anywhere and press your shortcut, and Parlavent will check it for you.</source>
        <translation>เลือกข้อความที่ใดก็ได้แล้วกดปุ่มลัดของคุณ แล้ว Parlavent จะตรวจให้คุณ</translation>
    </message>
    <message>
        <source>Checks need a sign-in to your Parlavent account. Sign in, then select text anywhere and press your shortcut.</source>
        <translation>การตรวจต้องลงชื่อเข้าใช้บัญชี Parlavent ของคุณ ลงชื่อเข้าใช้ แล้วเลือกข้อความที่ใดก็ได้และกดปุ่มลัดของคุณ</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>การลงชื่อเข้าใช้หมดเวลา</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>ลงชื่อเข้าใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>ติดต่อ Parlavent ไม่ได้ ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>รหัสนั้นใช้ไม่ได้ วางอีกครั้ง หรือเริ่มใหม่</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>ลงชื่อเข้าใช้แล้ว</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>เปิด %1 ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>%1 doesn’t share what you select. Copy it, then paste it in Write.</source>
        <translation>%1 ไม่เปิดให้อ่านสิ่งที่คุณเลือก คัดลอก แล้ววางใน Write</translation>
    </message>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 เครดิตต่อวัน ใช้ร่วมกันในทุกอุปกรณ์ของคุณ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadInLine</name>
    <message>
        <source>Read in</source>
        <translation>อ่านเป็นภาษา</translation>
    </message>
    <message>
        <source>Read in: %1</source>
        <translation>อ่านเป็นภาษา: %1</translation>
    </message>
</context>
<context>
    <name>ReadingActionRow</name>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>อ่านออกเสียง</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>รายงาน…</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>Drag to move</source>
        <translation>ลากเพื่อย้าย</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>กำลังแปลด้วย Parlavent</translation>
    </message>
    <message>
        <source>Parlavent</source>
        <translation>Parlavent</translation>
    </message>
    <message>
        <source>Translate again with</source>
        <translation>แปลอีกครั้งด้วย</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Drag to resize. Double-click for the usual size.</source>
        <translation>ลากเพื่อปรับขนาด ดับเบิลคลิกเพื่อกลับเป็นขนาดปกติ</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Translating with Parlavent</source>
        <translation>กำลังแปลด้วย Parlavent</translation>
    </message>
    <message>
        <source>Copy · Read aloud</source>
        <translation>คัดลอก · อ่านออกเสียง</translation>
    </message>
</context>
<context>
    <name>ReadingExplanation</name>
    <message>
        <source>Meaning</source>
        <translation>ความหมาย</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ขยายอยู่</translation>
    </message>
    <message>
        <source>Shut</source>
        <translation>ยุบอยู่</translation>
    </message>
    <message>
        <source>Read the meaning aloud</source>
        <translation>อ่านความหมายออกเสียง</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>· %1</source>
        <translation>· %1</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>หาความหมายไม่พบ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Finding the meaning…</source>
        <translation>กำลังค้นหาความหมาย…</translation>
    </message>
    <message>
        <source>An explanation, a line long</source>
        <translation>คำอธิบายยาวหนึ่งบรรทัด</translation>
    </message>
</context>
<context>
    <name>ReadingPassageLayout</name>
    <message>
        <source>Original: %1</source>
        <translation>ต้นฉบับ: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ขยายอยู่</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>ยุบอยู่</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>ต้นฉบับ · %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message>
        <source>Read the selected text aloud</source>
        <translation>อ่านข้อความที่เลือกออกเสียง</translation>
    </message>
</context>
<context>
    <name>ReadingWordLayout</name>
    <message>
        <source>Read %1 aloud</source>
        <translation>อ่าน %1 ออกเสียง</translation>
    </message>
</context>
<context>
    <name>RecentlyDeleted</name>
    <message>
        <source>Restored “%1”</source>
        <translation>กู้คืน “%1” แล้ว</translation>
    </message>
    <message>
        <source>“%1” was already deleted for good.</source>
        <translation>“%1” ถูกลบถาวรไปแล้ว</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>ไม่ได้กู้คืน “%1” ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>“%1” wasn’t deleted. Check your connection, then try again.</source>
        <translation>ไม่ได้ลบ “%1” ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Deleted “%1”</source>
        <translation>ลบ “%1” แล้ว</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedList</name>
    <message>
        <source>Recently Deleted</source>
        <translation>ลบล่าสุด</translation>
    </message>
    <message>
        <source>Drafts deleted in Write or the apps stay here for 30 days, then they’re deleted for good.</source>
        <translation>ฉบับร่างที่ลบใน Write หรือในแอปจะอยู่ที่นี่ 30 วัน จากนั้นจะถูกลบถาวร</translation>
    </message>
    <message>
        <source>Drafts deleted on this computer stay here for 30 days, then they’re deleted for good.</source>
        <translation>ฉบับร่างที่ลบในคอมพิวเตอร์เครื่องนี้จะอยู่ที่นี่ 30 วัน จากนั้นจะถูกลบถาวร</translation>
    </message>
    <message>
        <source>Recently Deleted in your account didn’t load. Check your connection, then try again.</source>
        <translation>โหลด “ลบล่าสุด” ในบัญชีของคุณไม่ได้ ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>A draft’s title</source>
        <translation>ชื่อเรื่องของฉบับร่าง</translation>
    </message>
    <message>
        <source>Its words after the title</source>
        <translation>ข้อความหลังชื่อเรื่อง</translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>ไม่มีอะไรที่นี่</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Restore “%1”</source>
        <translation>กู้คืน “%1”</translation>
    </message>
    <message>
        <source>Delete Now…</source>
        <translation>ลบทันที…</translation>
    </message>
    <message>
        <source>Delete Now “%1”…</source>
        <translation>ลบ “%1” ทันที…</translation>
    </message>
    <message>
        <source>Delete “%1” now?</source>
        <translation>ลบ “%1” ทันทีไหม</translation>
    </message>
    <message>
        <source>It can’t be restored.</source>
        <translation>จะกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Delete Now</source>
        <translation>ลบทันที</translation>
    </message>
</context>
<context>
    <name>RecordingPrompt</name>
    <message>
        <source>Press the new keys…</source>
        <translation>กดปุ่มใหม่…</translation>
    </message>
</context>
<context>
    <name>ReportReasons</name>
    <message>
        <source>Sign in to send a report</source>
        <translation>ลงชื่อเข้าใช้เพื่อส่งรายงาน</translation>
    </message>
    <message>
        <source>Reports need a free account.</source>
        <translation>การรายงานต้องมีบัญชีฟรี</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Choose a reason</source>
        <translation>เลือกเหตุผล</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>What’s wrong? Optional</source>
        <translation>มีอะไรผิดพลาด ไม่บังคับ</translation>
    </message>
    <message>
        <source>What’s wrong? Optional, up to 500 characters</source>
        <translation>มีอะไรผิดพลาด ไม่บังคับ สูงสุด 500 อักขระ</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>ส่งรายงานไม่ได้ ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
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
        <translation>แทนที่ส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Re-check</source>
        <translation>ตรวจอีกครั้ง</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Leaves this sentence unchanged and moves to the next one.</source>
        <translation>คงประโยคนี้ไว้ตามเดิม แล้วไปยังประโยคถัดไป</translation>
    </message>
    <message>
        <source>It rewrites the box above — nowhere else.</source>
        <translation>จะเขียนใหม่เฉพาะกล่องด้านบน — ไม่มีที่อื่น</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>รายงาน…</translation>
    </message>
    <message>
        <source>%1 (was: %2)</source>
        <translation>%1 (เดิม: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewCardPlaceholder</name>
    <message>
        <source>Replace selection</source>
        <translation>แทนที่ส่วนที่เลือก</translation>
    </message>
</context>
<context>
    <name>ReviewSourceBar</name>
    <message>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>แหล่งที่มา %1</translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message>
        <source>This line changed — the fix no longer fits.</source>
        <translation>บรรทัดนี้เปลี่ยนไปแล้ว — การแก้ไขใช้ไม่ได้อีกต่อไป</translation>
    </message>
    <message>
        <source>Couldn’t copy to the clipboard.</source>
        <translation>คัดลอกไปยังคลิปบอร์ดไม่ได้</translation>
    </message>
    <message>
        <source>Couldn’t write to %1.</source>
        <translation>เขียนลงใน %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Couldn’t write to the app.</source>
        <translation>เขียนลงในแอปไม่ได้</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>ลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>ลงชื่อเข้าใช้ — ฟรี</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>ผู้ช่วยเขียน AI ของคุณ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>อัปเกรดเป็น Velto ↗</translation>
    </message>
    <message>
        <source>Open in Write</source>
        <translation>เปิดใน Write</translation>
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
        <translation>กำลังเขียนใหม่</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>ข้อความเปลี่ยนไป</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>ไม่ได้คัดลอก</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>ไม่ได้เขียน</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 ไม่อนุญาตให้ Parlavent เขียนที่นี่ “คัดลอก” จะนำไปไว้ในคลิปบอร์ด</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>แอปนี้ไม่อนุญาตให้ Parlavent เขียนที่นี่ “คัดลอก” จะนำไปไว้ในคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>แก้ไขโปรไฟล์…</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>เป็นมิตร</translation>
    </message>
    <message>
        <source>Make it more formal</source>
        <translation>ทำให้เป็นทางการมากขึ้น</translation>
    </message>
    <message>
        <source>Appreciative</source>
        <translation>ซาบซึ้ง</translation>
    </message>
    <message>
        <source>Confident</source>
        <translation>มั่นใจ</translation>
    </message>
    <message>
        <source>Make it softer</source>
        <translation>ทำให้นุ่มนวลขึ้น</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>ตรงไปตรงมา</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>เป็นทางการ</translation>
    </message>
    <message>
        <source>Make it more casual</source>
        <translation>ทำให้เป็นกันเองมากขึ้น</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>เป็นกันเอง</translation>
    </message>
    <message>
        <source>Unsure</source>
        <translation>ไม่มั่นใจ</translation>
    </message>
    <message>
        <source>Make it surer</source>
        <translation>ทำให้มั่นใจขึ้น</translation>
    </message>
    <message>
        <source>Apologetic</source>
        <translation>ขอโทษขอโพย</translation>
    </message>
    <message>
        <source>Fewer apologies</source>
        <translation>ขอโทษให้น้อยลง</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>ใจร้อน</translation>
    </message>
    <message>
        <source>Make it warmer</source>
        <translation>ทำให้อบอุ่นขึ้น</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>เย็นชา</translation>
    </message>
    <message>
        <source>Accusatory</source>
        <translation>กล่าวโทษ</translation>
    </message>
    <message>
        <source>Disappointed</source>
        <translation>ผิดหวัง</translation>
    </message>
    <message>
        <source>Make it more positive</source>
        <translation>ทำให้เป็นบวกมากขึ้น</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>ข้อเสนอ %L1 รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>คำแนะนำ %L1 รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>ข้อเสนอ %L1 รายการสำหรับแทนที่ส่วนที่เลือกทั้งหมด รายการที่ 1 จาก %L1 คำแนะนำพร้อมแล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>คำแนะนำประโยค %L1 รายการ รายการที่ 1 จาก %L1 คำแนะนำพร้อมแล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>เหลือข้อเสนอ %L1 รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>เหลือคำแนะนำประโยค %L1 รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>ข้อเสนออีก %L1 รายการ รวม %L2 รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>คำแนะนำประโยคอีก %L1 รายการ รวม %L2 รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replace %2 with %3. Source: %4.</source>
        <translation>%1: แทนที่ %2 ด้วย %3 แหล่งที่มา: %4</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>อ่านข้อเสนอ %1 ออกเสียง</translation>
    </message>
    <message>
        <source>Read sentence %1 aloud</source>
        <translation>อ่านประโยค %1 ออกเสียง</translation>
    </message>
</context>
<context>
    <name>RewriteDemo</name>
    <message>
        <source>Message · Slack</source>
        <translation>ข้อความ · Slack</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>เขียนใหม่</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Try another</source>
        <translation>ลองแบบอื่น</translation>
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
        <translation>หยุดชั่วคราว 1 ชั่วโมง</translation>
    </message>
    <message>
        <source>Turn Off in %1</source>
        <translation>ปิดใน %1</translation>
    </message>
    <message>
        <source>For 1 Hour</source>
        <translation>เป็นเวลา 1 ชั่วโมง</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>ตลอดไป</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>รีเซ็ตตำแหน่ง</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Parlavent selection pill</source>
        <translation>ปุ่มลอยสำหรับส่วนที่เลือกของ Parlavent</translation>
    </message>
    <message>
        <source>Parlavent selection card</source>
        <translation>การ์ดสำหรับส่วนที่เลือกของ Parlavent</translation>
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
        <translation>เปิด Write</translation>
    </message>
</context>
<context>
    <name>ServicesProvider</name>
    <message>
        <source>Nothing was selected.</source>
        <translation>ไม่ได้เลือกอะไรไว้</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Sign in again</source>
        <translation>ลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>ลงชื่อเข้าใช้ Parlavent</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>ลงชื่อเข้าใช้ให้เสร็จในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Paste the code from your browser</source>
        <translation>วางรหัสจากเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>The sign-in timed out</source>
        <translation>การลงชื่อเข้าใช้หมดเวลา</translation>
    </message>
    <message>
        <source>Couldn’t sign in</source>
        <translation>ลงชื่อเข้าใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Your sign-in ended. Nothing on this computer was deleted.</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว ไม่มีสิ่งใดในคอมพิวเตอร์เครื่องนี้ถูกลบ</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.</source>
        <translation>ฟรี: 1,000 เครดิตต่อวันสำหรับทุกฟีเจอร์ โปรไฟล์และฉบับร่างของคุณจะซิงค์ในทุกอุปกรณ์</translation>
    </message>
    <message>
        <source>This updates when you’re done.</source>
        <translation>ส่วนนี้จะอัปเดตเมื่อคุณทำเสร็จ</translation>
    </message>
    <message>
        <source>Sign in on the page that opened, then copy its code and paste it here.</source>
        <translation>ลงชื่อเข้าใช้ในหน้าที่เปิดขึ้น จากนั้นคัดลอกรหัสแล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Nothing changed on this computer. Start again when you’re ready.</source>
        <translation>ไม่มีสิ่งใดเปลี่ยนแปลงในคอมพิวเตอร์เครื่องนี้ เริ่มอีกครั้งเมื่อคุณพร้อม</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>ลงชื่อเข้าใช้แล้ว</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>ติดต่อ Parlavent ไม่ได้ ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>That code didn’t work. Paste it again, or start over.</source>
        <translation>รหัสนั้นใช้ไม่ได้ วางอีกครั้ง หรือเริ่มใหม่</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ปุ่มลัด</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>โมเดล</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>แอป</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Changes apply at once</source>
        <translation>การเปลี่ยนแปลงมีผลทันที</translation>
    </message>
    <message>
        <source>Applies to your next check</source>
        <translation>มีผลกับการตรวจครั้งถัดไป</translation>
    </message>
    <message>
        <source>Works in every app</source>
        <translation>ใช้ได้ในทุกแอป</translation>
    </message>
    <message>
        <source>Switches to %1 settings.</source>
        <translation>สลับไปที่การตั้งค่า%1</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Waiting for your browser</source>
        <translation>กำลังรอเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Your sign-in ended</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>ฟรี: 1,000 เครดิตต่อวัน</translation>
    </message>
    <message>
        <source>This deletes your profiles, drafts, keys and settings from this computer and starts Parlavent afresh. What’s in your account comes back when you sign in again.</source>
        <translation>การดำเนินการนี้จะลบโปรไฟล์ ฉบับร่าง คีย์ และการตั้งค่าของคุณออกจากคอมพิวเตอร์เครื่องนี้ แล้วเริ่ม Parlavent ใหม่ตั้งแต่ต้น ข้อมูลในบัญชีของคุณจะกลับมาเมื่อคุณลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>Some changes haven’t reached your account and will be lost.</source>
        <translation>การเปลี่ยนแปลงบางอย่างยังไม่ถึงบัญชีของคุณและจะสูญหาย</translation>
    </message>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>ฉบับร่าง %1 ฉบับยังไม่ถึงบัญชีของคุณ การออกจากระบบจะลบฉบับร่างเหล่านั้นออกจากคอมพิวเตอร์เครื่องนี้</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>การซิงค์ Write ปิดอยู่ ฉบับร่าง %1 ฉบับของคุณจึงอยู่ในคอมพิวเตอร์เครื่องนี้เท่านั้น การออกจากระบบจะลบฉบับร่างเหล่านั้น</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced · just now</source>
        <translation>ซิงค์แล้ว · เมื่อสักครู่</translation>
    </message>
    <message>
        <source>Synced · %1</source>
        <translation>ซิงค์แล้ว · %1</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>กำลังซิงค์…</translation>
    </message>
    <message>
        <source>Not synced · offline</source>
        <translation>ไม่ได้ซิงค์ · ออฟไลน์</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing</source>
        <translation>ลงชื่อเข้าใช้อีกครั้งเพื่อซิงค์ต่อ</translation>
    </message>
    <message>
        <source>Not synced · delete a profile to sync</source>
        <translation>ไม่ได้ซิงค์ · ลบโปรไฟล์หนึ่งรายการเพื่อซิงค์</translation>
    </message>
    <message>
        <source>Not synced · trying again soon</source>
        <translation>ไม่ได้ซิงค์ · จะลองอีกครั้งในไม่ช้า</translation>
    </message>
    <message>
        <source>Custom instructions in %1 were cut to 200 characters, the most a check uses.</source>
        <translation>คำสั่งที่กำหนดเองใน %1 ถูกตัดเหลือ 200 อักขระ ซึ่งเป็นจำนวนสูงสุดที่การตรวจใช้</translation>
    </message>
    <message>
        <source>Sign in to use predictions with your own key.</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้การคาดเดาคำด้วยคีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Each pause sends the paragraph to %1: one request on your key.</source>
        <translation>การหยุดพิมพ์แต่ละครั้งจะส่งย่อหน้าไปยัง %1: หนึ่งคำขอต่อคีย์ของคุณ</translation>
    </message>
    <message>
        <source>Sign in to use predictions with Parlavent.</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้การคาดเดาคำด้วย Parlavent</translation>
    </message>
    <message>
        <source>The next words appear 1 second after you stop typing.</source>
        <translation>คำถัดไปจะปรากฏ 1 วินาทีหลังจากคุณหยุดพิมพ์</translation>
    </message>
    <message>
        <source>Off in %1</source>
        <translation>ปิดใน %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>จนถึง %1</translation>
    </message>
    <message>
        <source>© %1 Parlavent</source>
        <translation>© %1 Parlavent</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>ตรวจอัตโนมัติ</translation>
    </message>
    <message>
        <source>Rewrite and translate</source>
        <translation>เขียนใหม่และแปล</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>การคาดเดาคำ</translation>
    </message>
    <message>
        <source>Write and profiles</source>
        <translation>Write และโปรไฟล์</translation>
    </message>
    <message>
        <source>You won’t have access to:</source>
        <translation>คุณจะไม่สามารถเข้าถึง:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Sign out of Parlavent?</source>
        <translation>ออกจากระบบ Parlavent ไหม</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Your browser didn’t open. Copy the link and open it in your browser.</source>
        <translation>เบราว์เซอร์ไม่เปิดขึ้น คัดลอกลิงก์แล้วเปิดในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Your browser didn’t open</source>
        <translation>เบราว์เซอร์ไม่เปิดขึ้น</translation>
    </message>
</context>
<context>
    <name>SettingsFooter</name>
    <message>
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>ข้อกำหนดการใช้งาน</translation>
    </message>
</context>
<context>
    <name>SettingsPanelPlaceholder</name>
    <message>
        <source>%1 settings</source>
        <translation>การตั้งค่า%1</translation>
    </message>
</context>
<context>
    <name>SettingsSidebar</name>
    <message>
        <source>Settings navigation</source>
        <translation>การนำทางการตั้งค่า</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SetupAccessibilityPage</name>
    <message>
        <source>Grant Accessibility access</source>
        <translation>ให้สิทธิ์การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>So Parlavent can read the text you select, and write your accepted fix back in place.</source>
        <translation>เพื่อให้ Parlavent อ่านข้อความที่คุณเลือก และเขียนการแก้ไขที่คุณยอมรับกลับเข้าที่เดิมได้</translation>
    </message>
    <message>
        <source>Read the guide ↗</source>
        <translation>อ่านคู่มือ ↗</translation>
    </message>
    <message>
        <source>Read the guide to Accessibility access</source>
        <translation>อ่านคู่มือเกี่ยวกับสิทธิ์การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Opens Parlavent’s docs in your browser.</source>
        <translation>เปิดเอกสารของ Parlavent ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Grant Access…</source>
        <translation>ให้สิทธิ์การเข้าถึง…</translation>
    </message>
    <message>
        <source>Asks the desktop to turn on its accessibility support, or opens its settings.</source>
        <translation>ขอให้เดสก์ท็อปเปิดระบบช่วยการเข้าถึง หรือเปิดการตั้งค่าของระบบนั้น</translation>
    </message>
    <message>
        <source>Access is on</source>
        <translation>เปิดการเข้าถึงแล้ว</translation>
    </message>
    <message>
        <source>Waiting for you in Settings</source>
        <translation>กำลังรอคุณในการตั้งค่า</translation>
    </message>
    <message>
        <source>Follow the guide on your screen. This page will notice.</source>
        <translation>ทำตามคู่มือบนหน้าจอ หน้านี้จะรับรู้เอง</translation>
    </message>
    <message>
        <source>Show the Guide Again</source>
        <translation>แสดงคู่มืออีกครั้ง</translation>
    </message>
    <message>
        <source>Still not working? ›</source>
        <translation>ยังใช้ไม่ได้ใช่ไหม ›</translation>
    </message>
    <message>
        <source>Grant Access… turns it on for you, or opens Settings.</source>
        <translation>“ให้สิทธิ์การเข้าถึง…” จะเปิดให้คุณ หรือเปิดการตั้งค่า</translation>
    </message>
    <message>
        <source>Turn on %1 there.</source>
        <translation>เปิด %1 ที่นั่น</translation>
    </message>
    <message>
        <source>Come back here. This page notices by itself.</source>
        <translation>กลับมาที่นี่ หน้านี้จะรับรู้ได้เอง</translation>
    </message>
    <message>
        <source>The desktop keeps this switch, not Parlavent. You can turn it off there any time.</source>
        <translation>สวิตช์นี้เป็นของเดสก์ท็อป ไม่ใช่ของ Parlavent คุณปิดได้ที่นั่นทุกเมื่อ</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ ย้อนกลับ</translation>
    </message>
</context>
<context>
    <name>SetupDemosPage</name>
    <message>
        <source>See what it does</source>
        <translation>ดูว่าทำอะไรได้บ้าง</translation>
    </message>
    <message>
        <source>Six short demos on examples. Try as many as you like.</source>
        <translation>การสาธิตสั้นๆ หกรายการพร้อมตัวอย่าง ลองได้มากเท่าที่ต้องการ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>SetupDonePage</name>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Nothing selected? The same keys open a new draft.</source>
        <translation>ไม่ได้เลือกอะไรใช่ไหม ปุ่มเดียวกันนี้จะเปิดฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>Parlavent lives in your system tray, up there.</source>
        <translation>Parlavent อยู่ในถาดระบบของคุณ ตรงนั้นด้านบน</translation>
    </message>
    <message>
        <source>Run on startup</source>
        <translation>เรียกใช้เมื่อเริ่มระบบ</translation>
    </message>
    <message>
        <source>Try It in Write</source>
        <translation>ลองใน Write</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>SetupHelloPage</name>
    <message>
        <source>Get Started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message>
        <source>Under a minute to set up. Then it’s there whenever you write.</source>
        <translation>ตั้งค่าไม่ถึงนาที จากนั้นก็พร้อมทุกครั้งที่คุณเขียน</translation>
    </message>
</context>
<context>
    <name>SetupHelpPage</name>
    <message>
        <source>Still not working?</source>
        <translation>ยังใช้ไม่ได้ใช่ไหม</translation>
    </message>
    <message>
        <source>Most likely fix first. This page notices the moment access is on.</source>
        <translation>วิธีแก้ที่น่าจะได้ผลที่สุดอยู่ก่อน หน้านี้จะรับรู้ทันทีที่การเข้าถึงเปิดอยู่</translation>
    </message>
    <message>
        <source>Reopen the accessibility settings and check that the switch is on.</source>
        <translation>เปิดการตั้งค่าการช่วยการเข้าถึงอีกครั้ง แล้วตรวจสอบว่าสวิตช์เปิดอยู่</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>เปิดอีกครั้ง</translation>
    </message>
    <message>
        <source>Opens the desktop’s accessibility settings again, with the guide.</source>
        <translation>เปิดการตั้งค่าการช่วยการเข้าถึงของเดสก์ท็อปอีกครั้ง พร้อมคู่มือ</translation>
    </message>
    <message>
        <source>If it still doesn’t work, quit Parlavent and open it again.</source>
        <translation>หากยังใช้ไม่ได้ ให้ออกจาก Parlavent แล้วเปิดใหม่</translation>
    </message>
    <message>
        <source>The settings couldn’t be opened. Open them yourself and go to %1.</source>
        <translation>เปิดการตั้งค่าไม่ได้ เปิดด้วยตนเองแล้วไปที่ %1</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ ย้อนกลับ</translation>
    </message>
</context>
<context>
    <name>SetupSidebar</name>
    <message>
        <source>See what it does</source>
        <translation>ดูว่าทำอะไรได้บ้าง</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Current step</source>
        <translation>ขั้นตอนปัจจุบัน</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>ยังไม่เสร็จ</translation>
    </message>
    <message>
        <source>Close any time. The system tray keeps your place.</source>
        <translation>ปิดได้ทุกเมื่อ ถาดระบบจะจำตำแหน่งของคุณไว้</translation>
    </message>
</context>
<context>
    <name>SetupSignInPage</name>
    <message>
        <source>Sign in to Parlavent</source>
        <translation>ลงชื่อเข้าใช้ Parlavent</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>ฟรี: 1,000 เครดิตต่อวัน</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Opens your browser.</source>
        <translation>เปิดเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent. Try again.</source>
        <translation>ติดต่อ Parlavent ไม่ได้ ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>What you check and type in other apps is sent to Parlavent.</source>
        <translation>สิ่งที่คุณตรวจและพิมพ์ในแอปอื่นจะถูกส่งไปยัง Parlavent</translation>
    </message>
    <message>
        <source>You’re signed in</source>
        <translation>คุณลงชื่อเข้าใช้แล้ว</translation>
    </message>
    <message>
        <source>Parlavent couldn’t switch checks to your account.</source>
        <translation>Parlavent สลับการตรวจไปใช้บัญชีของคุณไม่ได้</translation>
    </message>
    <message>
        <source>Parlavent checks with your account from now on.</source>
        <translation>จากนี้ Parlavent จะตรวจด้วยบัญชีของคุณ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>‹ Back</source>
        <translation>‹ ย้อนกลับ</translation>
    </message>
</context>
<context>
    <name>SetupView</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Your sign-in ended. Sign in again to use your own key.</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว ลงชื่อเข้าใช้อีกครั้งเพื่อใช้คีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Sign in to use your own key</source>
        <translation>ลงชื่อเข้าใช้เพื่อใช้คีย์ของคุณเอง</translation>
    </message>
    <message>
        <source>Your AI writing companion</source>
        <translation>ผู้ช่วยเขียน AI ของคุณ</translation>
    </message>
    <message>
        <source>Your key stays on this computer. You can use it again once you sign in, for free.</source>
        <translation>คีย์ของคุณจะอยู่ในคอมพิวเตอร์เครื่องนี้ คุณใช้ได้อีกครั้งเมื่อลงชื่อเข้าใช้ โดยไม่มีค่าใช้จ่าย</translation>
    </message>
    <message>
        <source>Your sign-in ended. Sign in again, and Parlavent starts here, in this card.</source>
        <translation>การลงชื่อเข้าใช้ของคุณสิ้นสุดแล้ว ลงชื่อเข้าใช้อีกครั้ง แล้ว Parlavent จะเริ่มต้นที่นี่ในการ์ดนี้</translation>
    </message>
    <message>
        <source>Sign in and Parlavent starts here.</source>
        <translation>ลงชื่อเข้าใช้ แล้ว Parlavent จะเริ่มต้นที่นี่</translation>
    </message>
    <message>
        <source>Auto-check catches mistakes live, in any app</source>
        <translation>การตรวจอัตโนมัติจับข้อผิดพลาดได้ทันทีในทุกแอป</translation>
    </message>
    <message>
        <source>Rewrite or translate what you select</source>
        <translation>เขียนใหม่หรือแปลสิ่งที่คุณเลือก</translation>
    </message>
    <message>
        <source>Works in the languages you write in</source>
        <translation>ใช้ได้กับภาษาที่คุณเขียน</translation>
    </message>
    <message>
        <source>Sign In Again</source>
        <translation>ลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message>
        <source>Sign In — It’s Free</source>
        <translation>ลงชื่อเข้าใช้ — ฟรี</translation>
    </message>
    <message>
        <source>Opens %1 in your browser.</source>
        <translation>เปิด %1 ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ไม่ใช่ตอนนี้</translation>
    </message>
    <message>
        <source>Free: 1,000 credits a day.</source>
        <translation>ฟรี: 1,000 เครดิตต่อวัน</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Stop reading</source>
        <translation>หยุดอ่าน</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>อ่านออกเสียง</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No %1 voice on this computer</source>
        <translation>ไม่มีเสียงภาษา %1 ในคอมพิวเตอร์เครื่องนี้</translation>
    </message>
</context>
<context>
    <name>StatusIcon</name>
    <message>
        <source>Parlavent, update available</source>
        <translation>Parlavent, มีอัปเดต</translation>
    </message>
    <message>
        <source>Parlavent, setup unfinished</source>
        <translation>Parlavent, ตั้งค่าเริ่มต้นยังไม่เสร็จ</translation>
    </message>
    <message>
        <source>Parlavent, updated to %1</source>
        <translation>Parlavent, อัปเดตเป็น %1 แล้ว</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open Parlavent</source>
        <translation>เปิด Parlavent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Your settings file couldn’t be read. It was kept next to %1 for you to look at, and Parlavent starts with its default settings.</source>
        <translation>อ่านไฟล์การตั้งค่าของคุณไม่ได้ จึงเก็บไว้ข้าง %1 ให้คุณตรวจดู และ Parlavent จะเริ่มด้วยการตั้งค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Your settings file at %1 couldn’t be read or moved aside, so changes to settings aren’t kept until it’s removed.</source>
        <translation>อ่านหรือย้ายไฟล์การตั้งค่าของคุณที่ %1 ออกไม่ได้ การเปลี่ยนแปลงการตั้งค่าจะไม่ถูกเก็บไว้จนกว่าจะลบไฟล์นี้</translation>
    </message>
    <message>
        <source>Parlavent’s settings couldn’t be read</source>
        <translation>อ่านการตั้งค่าของ Parlavent ไม่ได้</translation>
    </message>
</context>
<context>
    <name>StreamingCopy</name>
    <message>
        <source>Option %1 of %2</source>
        <translation>ตัวเลือก %1 จาก %2</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>ตัวเลือก %1</translation>
    </message>
    <message>
        <source>Sentence %1 of %2</source>
        <translation>ประโยค %1 จาก %2</translation>
    </message>
    <message>
        <source>Sentence %1</source>
        <translation>ประโยค %1</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1 of %2</source>
        <translation>ข้อเสนอสำหรับทั้งส่วนที่เลือก %1 จาก %2</translation>
    </message>
    <message>
        <source>Whole-selection proposal %1</source>
        <translation>ข้อเสนอสำหรับทั้งส่วนที่เลือก %1</translation>
    </message>
</context>
<context>
    <name>SuggestionReporter</name>
    <message>
        <source>Reports are paused right now.</source>
        <translation>หยุดรับรายงานชั่วคราวในขณะนี้</translation>
    </message>
    <message>
        <source>You’ve sent all the reports you can for now. Thanks for every one.</source>
        <translation>คุณส่งรายงานครบจำนวนที่ส่งได้แล้วในตอนนี้ ขอบคุณสำหรับทุกรายงาน</translation>
    </message>
    <message>
        <source>Report limit reached for now. Thanks!</source>
        <translation>ถึงขีดจำกัดการรายงานแล้วในตอนนี้ ขอบคุณ!</translation>
    </message>
    <message>
        <source>Sign in to send a report</source>
        <translation>ลงชื่อเข้าใช้เพื่อส่งรายงาน</translation>
    </message>
    <message>
        <source>Couldn’t send the report. Check your connection, then try once more.</source>
        <translation>ส่งรายงานไม่ได้ ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>What’s wrong with this suggestion?</source>
        <translation>คำแนะนำนี้มีอะไรผิด</translation>
    </message>
    <message>
        <source>What’s wrong with this rewrite?</source>
        <translation>การเขียนใหม่นี้มีอะไรผิด</translation>
    </message>
    <message>
        <source>What’s wrong with this translation?</source>
        <translation>คำแปลนี้มีอะไรผิด</translation>
    </message>
    <message>
        <source>Did the check miss a mistake?</source>
        <translation>การตรวจพลาดข้อผิดพลาดไปหรือไม่</translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation>เกิดอะไรผิดพลาด</translation>
    </message>
    <message>
        <source>It wasn’t a mistake</source>
        <translation>ไม่ได้เป็นข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The translation is wrong</source>
        <translation>คำแปลผิด</translation>
    </message>
    <message>
        <source>The rewrite is wrong</source>
        <translation>การเขียนใหม่ผิด</translation>
    </message>
    <message>
        <source>The fix is wrong</source>
        <translation>การแก้ไขผิด</translation>
    </message>
    <message>
        <source>It changed what I meant</source>
        <translation>เปลี่ยนความหมายที่ฉันต้องการ</translation>
    </message>
    <message>
        <source>Wrong tone or language</source>
        <translation>น้ำเสียงหรือภาษาไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Wrong tone</source>
        <translation>น้ำเสียงไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>It’s offensive or harmful</source>
        <translation>เป็นการล่วงละเมิดหรือเป็นอันตราย</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>อย่างอื่น</translation>
    </message>
    <message>
        <source>It missed a mistake</source>
        <translation>พลาดข้อผิดพลาดไป</translation>
    </message>
    <message>
        <source>It didn’t do what I asked</source>
        <translation>ไม่ได้ทำตามที่ฉันขอ</translation>
    </message>
    <message>
        <source>It’s wrong or made up</source>
        <translation>ผิดหรือแต่งขึ้นเอง</translation>
    </message>
    <message>
        <source>It shouldn’t have been turned away</source>
        <translation>ไม่ควรถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read them to fix the problem.</source>
        <translation>ส่งเหตุผลของคุณไปยัง Parlavent พร้อมคำถามนี้ ข้อความของคุณ และคำตอบ Parlavent อาจอ่านข้อมูลเหล่านี้เพื่อแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>Sends your reason and your ask to Parlavent, but not your text.</source>
        <translation>ส่งเหตุผลและคำถามของคุณไปยัง Parlavent แต่ไม่ส่งข้อความของคุณ</translation>
    </message>
    <message>
        <source>Sends your reason, not your text or your key.</source>
        <translation>ส่งเหตุผลของคุณ โดยไม่ส่งข้อความหรือคีย์ของคุณ</translation>
    </message>
    <message>
        <source>Sends your reason, not your text. Parlavent may read this check to fix it.</source>
        <translation>ส่งเหตุผลของคุณ โดยไม่ส่งข้อความของคุณ Parlavent อาจอ่านการตรวจนี้เพื่อแก้ไขปัญหา</translation>
    </message>
    <message>
        <source>Report sent. Every report like this is reviewed.</source>
        <translation>ส่งรายงานแล้ว รายงานแบบนี้ทุกฉบับจะได้รับการตรวจสอบ</translation>
    </message>
    <message>
        <source>Report sent. Reports like this help improve Ask.</source>
        <translation>ส่งรายงานแล้ว รายงานแบบนี้ช่วยปรับปรุงถาม</translation>
    </message>
    <message>
        <source>Report sent. Each one is reviewed.</source>
        <translation>ส่งรายงานแล้ว ทุกรายงานจะได้รับการตรวจสอบ</translation>
    </message>
    <message>
        <source>Report sent. Thanks!</source>
        <translation>ส่งรายงานแล้ว ขอบคุณ!</translation>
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
        <translation>การเลือกเหตุผลจะส่งรายงานทันที</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>เลิกทำการยอมรับการแก้ไข %1 รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>กลับไปที่ข้อความ</translation>
    </message>
    <message>
        <source>Put the cursor back where it was, without closing this review</source>
        <translation>นำเคอร์เซอร์กลับไปที่เดิม โดยไม่ปิดการตรวจทานนี้</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The review stays open.</source>
        <translation>ย้ายโฟกัสกลับไปที่ข้อความที่คุณเลือก การตรวจทานยังเปิดอยู่</translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>ยอมรับทั้งหมด %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>ยอมรับทั้งหมด</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>ยอมรับการแก้ไข %L1 รายการแล้ว</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsHeader</name>
    <message>
        <source>Previous or next</source>
        <translation>ก่อนหน้าหรือถัดไป</translation>
    </message>
    <message>
        <source>Close suggestions</source>
        <translation>ปิดคำแนะนำ</translation>
    </message>
</context>
<context>
    <name>SuggestionsList</name>
    <message>
        <source>Couldn’t finish this check</source>
        <translation>ตรวจนี้ไม่เสร็จ</translation>
    </message>
</context>
<context>
    <name>SuggestionsRootView</name>
    <message>
        <source>Suggestions</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>ข้อความของคุณ</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>พลาดอะไรไปหรือเปล่า</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>ตรวจอีกครั้งด้วย</translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message>
        <source>Copied — paste over “%1”</source>
        <translation>คัดลอกแล้ว — วางทับ “%1”</translation>
    </message>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>ยอมรับการแก้ไข %1 รายการแล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>ข้อเสนอ %1 รายการพร้อมแล้ว ข้อเสนอที่ 1 จาก %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>คำแนะนำ %1 รายการพร้อมแล้ว ประโยคที่ 1 จาก %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 so far. Checking the rest…</source>
        <translation>ได้ 1 รายการแล้ว กำลังตรวจส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>ธุรกิจและการเงิน</translation>
    </message>
    <message>
        <source>Same fixes with “%1”. Profiles change tone, not grammar.</source>
        <translation>การแก้ไขเหมือนเดิมเมื่อใช้ “%1” โปรไฟล์เปลี่ยนน้ำเสียง ไม่ใช่ไวยากรณ์</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>ไม่พบปัญหา</translation>
    </message>
    <message>
        <source>No fixes to show</source>
        <translation>ไม่มีการแก้ไขให้แสดง</translation>
    </message>
    <message>
        <source>Checking the rest…</source>
        <translation>กำลังตรวจส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>Suggestions ready</source>
        <translation>คำแนะนำพร้อมแล้ว</translation>
    </message>
    <message>
        <source>Checking again with “%1”</source>
        <translation>กำลังตรวจอีกครั้งด้วย “%1”</translation>
    </message>
    <message>
        <source>Checking with %1</source>
        <translation>กำลังตรวจด้วย %1</translation>
    </message>
    <message>
        <source>Checking selection…</source>
        <translation>กำลังตรวจส่วนที่เลือก…</translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>คำแนะนำ %1 รายการจะเปลี่ยนเลย์เอาต์ จึงไม่แสดง</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 อักขระ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more suggestion would have changed the layout, so it isn’t shown.</source>
        <translation>คำแนะนำอีก 1 รายการจะเปลี่ยนเลย์เอาต์ จึงไม่แสดง</translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>คำแนะนำอีก %1 รายการจะเปลี่ยนเลย์เอาต์ จึงไม่แสดง</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · this can take up to a minute</source>
        <translation>%1 · อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>This can take up to a minute</source>
        <translation>อาจใช้เวลาถึงหนึ่งนาที</translation>
    </message>
    <message>
        <source>a table</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>images</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>code</source>
        <translation>โค้ด</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>This has %1, so each part is checked on its own.</source>
        <translation>ข้อความนี้มี%1 จึงตรวจแต่ละส่วนแยกกัน</translation>
    </message>
    <message>
        <source>%1, checked by %2</source>
        <translation>%1 ตรวจโดย %2</translation>
    </message>
</context>
<context>
    <name>SuggestionsWindowController</name>
    <message>
        <source>Suggestions</source>
        <translation>คำแนะนำ</translation>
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
        <translation>สรุป</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>ซิงค์</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>ซิงค์เดี๋ยวนี้</translation>
    </message>
    <message>
        <source>Writing profiles</source>
        <translation>โปรไฟล์การเขียน</translation>
    </message>
    <message>
        <source>Each computer keeps its own default.</source>
        <translation>คอมพิวเตอร์แต่ละเครื่องเก็บค่าเริ่มต้นของตัวเอง</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Your drafts, on all your devices and the web.</source>
        <translation>ฉบับร่างของคุณ ในทุกอุปกรณ์และบนเว็บ</translation>
    </message>
    <message>
        <source>Turn one off to keep it on this computer only.</source>
        <translation>ปิดรายการใดรายการหนึ่งเพื่อเก็บไว้ในคอมพิวเตอร์เครื่องนี้เท่านั้น</translation>
    </message>
</context>
<context>
    <name>ToneLine</name>
    <message>
        <source>Sounds</source>
        <translation>ฟังดู</translation>
    </message>
    <message>
        <source>Fits %1</source>
        <translation>เหมาะกับ %1</translation>
    </message>
    <message>
        <source>Not quite right for %1</source>
        <translation>ยังไม่ค่อยเหมาะกับ %1</translation>
    </message>
    <message>
        <source>Rewrites the text in a tone that suits %1.</source>
        <translation>เขียนข้อความใหม่ด้วยน้ำเสียงที่เหมาะกับ %1</translation>
    </message>
</context>
<context>
    <name>Translate</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (ตรวจพบ)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>From %1. Choose the language the text is in</source>
        <translation>จาก %1 เลือกภาษาของข้อความ</translation>
    </message>
    <message>
        <source>Into %1. Choose the language to translate into</source>
        <translation>เป็น %1 เลือกภาษาที่จะแปลเป็น</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>ตรวจพบ</translation>
    </message>
    <message>
        <source>your language</source>
        <translation>ภาษาของคุณ</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>recent</source>
        <translation>ล่าสุด</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>แปลเป็น</translation>
    </message>
    <message>
        <source>Other languages…</source>
        <translation>ภาษาอื่นๆ…</translation>
    </message>
    <message>
        <source>Edit Profiles…</source>
        <translation>แก้ไขโปรไฟล์…</translation>
    </message>
    <message>
        <source>Couldn’t find the meaning.</source>
        <translation>หาความหมายไม่พบ</translation>
    </message>
    <message>
        <source>Translate to %1</source>
        <translation>แปลเป็น %1</translation>
    </message>
    <message>
        <source>Too long to translate</source>
        <translation>ยาวเกินกว่าจะแปลได้</translation>
    </message>
    <message>
        <source>Select less text.</source>
        <translation>เลือกข้อความให้น้อยลง</translation>
    </message>
    <message>
        <source>“%1” is already %2</source>
        <translation>“%1” เป็น %2 อยู่แล้ว</translation>
    </message>
    <message>
        <source>Too short to be sure of its language.</source>
        <translation>สั้นเกินกว่าจะระบุภาษาได้แน่ชัด</translation>
    </message>
    <message>
        <source>Sign in to translate</source>
        <translation>ลงชื่อเข้าใช้เพื่อแปล</translation>
    </message>
    <message>
        <source>Which language should %1 go into?</source>
        <translation>ควรแปล %1 เป็นภาษาใด</translation>
    </message>
    <message>
        <source>Choose it once. After that, other languages go into %1.</source>
        <translation>เลือกเพียงครั้งเดียว หลังจากนั้นภาษาอื่นๆ จะแปลเป็น %1</translation>
    </message>
    <message>
        <source>No words to translate</source>
        <translation>ไม่มีคำให้แปล</translation>
    </message>
    <message>
        <source>Select some words.</source>
        <translation>เลือกคำบางคำ</translation>
    </message>
    <message>
        <source>Too many translations this minute. Try again in a moment.</source>
        <translation>แปลบ่อยเกินไปในนาทีนี้ ลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>Couldn’t reach Parlavent</source>
        <translation>ติดต่อ Parlavent ไม่ได้</translation>
    </message>
    <message>
        <source>Check your connection, then try again.</source>
        <translation>ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>This translation wasn’t sent. Sign in again to go on translating.</source>
        <translation>คำแปลนี้ไม่ได้ถูกส่ง ลงชื่อเข้าใช้อีกครั้งเพื่อแปลต่อ</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>แปลนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>Short for</source>
        <translation>ย่อมาจาก</translation>
    </message>
    <message>
        <source>Idiom</source>
        <translation>สำนวน</translation>
    </message>
    <message>
        <source>Set phrase</source>
        <translation>วลีตายตัว</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>ศัพท์เฉพาะ</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>คำ</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>ประโยค</translation>
    </message>
    <message>
        <source>1 so far. Translating the rest…</source>
        <translation>ได้ 1 รายการแล้ว กำลังแปลส่วนที่เหลือ…</translation>
    </message>
    <message>
        <source>Translate from</source>
        <translation>แปลจาก</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Proposal %1</source>
        <translation>ข้อเสนอ %1</translation>
    </message>
    <message>
        <source>Proposal %1 of %2</source>
        <translation>ข้อเสนอ %1 จาก %2</translation>
    </message>
    <message>
        <source>Read proposal %1 aloud</source>
        <translation>อ่านข้อเสนอ %1 ออกเสียง</translation>
    </message>
    <message>
        <source>Translating</source>
        <translation>กำลังแปล</translation>
    </message>
    <message>
        <source>From Services</source>
        <translation>จากบริการ</translation>
    </message>
    <message>
        <source>Your text</source>
        <translation>ข้อความของคุณ</translation>
    </message>
    <message>
        <source>This came through Services, so nothing is written back. Use Copy instead.</source>
        <translation>ข้อความนี้มาทางบริการ จึงไม่เขียนกลับ ใช้คัดลอกแทน</translation>
    </message>
    <message>
        <source>Copy puts the translation on the clipboard.</source>
        <translation>คัดลอกจะวางคำแปลไว้ในคลิปบอร์ด</translation>
    </message>
    <message>
        <source>%1 doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>%1 ไม่อนุญาตให้ Parlavent เขียนที่นี่ “คัดลอก” จะนำไปไว้ในคลิปบอร์ด</translation>
    </message>
    <message>
        <source>This app doesn’t let Parlavent write here. Copy puts it on the clipboard.</source>
        <translation>แอปนี้ไม่อนุญาตให้ Parlavent เขียนที่นี่ “คัดลอก” จะนำไปไว้ในคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Choose a Language…</source>
        <translation>เลือกภาษา…</translation>
    </message>
    <message>
        <source>Translate into %1</source>
        <translation>แปลเป็น%1</translation>
    </message>
    <message>
        <source>Upgrade to Velto ↗</source>
        <translation>อัปเกรดเป็น Velto ↗</translation>
    </message>
    <message>
        <source>Need more? Contact us</source>
        <translation>ต้องการมากกว่านี้ใช่ไหม ติดต่อเรา</translation>
    </message>
</context>
<context>
    <name>TranslateCantReadView</name>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Can’t read the selection here</source>
        <translation>อ่านส่วนที่เลือกที่นี่ไม่ได้</translation>
    </message>
    <message>
        <source>Copy it, then paste it in Write.</source>
        <translation>คัดลอก แล้ววางใน Write</translation>
    </message>
    <message>
        <source>Open Write</source>
        <translation>เปิด Write</translation>
    </message>
</context>
<context>
    <name>TranslateDemo</name>
    <message>
        <source>A page you’re reading</source>
        <translation>หน้าที่คุณกำลังอ่าน</translation>
    </message>
    <message>
        <source>Spanish → English</source>
        <translation>ภาษาสเปน → ภาษาอังกฤษ</translation>
    </message>
</context>
<context>
    <name>TranslateFrame</name>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
</context>
<context>
    <name>TranslateProposalCard</name>
    <message>
        <source>Previous or next</source>
        <translation>ก่อนหน้าหรือถัดไป</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>ตรวจอีกครั้งด้วย</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Translating with Parlavent</source>
        <translation>กำลังแปลด้วย Parlavent</translation>
    </message>
    <message>
        <source>Couldn’t finish this translation</source>
        <translation>แปลนี้ไม่เสร็จ</translation>
    </message>
    <message>
        <source>Picking a reason sends it.</source>
        <translation>การเลือกเหตุผลจะส่งรายงานทันที</translation>
    </message>
    <message>
        <source>Return to text</source>
        <translation>กลับไปที่ข้อความ</translation>
    </message>
    <message>
        <source>Returns focus to the text you selected. The card stays open.</source>
        <translation>ย้ายโฟกัสกลับไปที่ข้อความที่คุณเลือก การ์ดยังเปิดอยู่</translation>
    </message>
    <message>
        <source>Source %1</source>
        <translation>แหล่งที่มา %1</translation>
    </message>
</context>
<context>
    <name>TranslateView</name>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
</context>
<context>
    <name>TrayActions</name>
    <message>
        <source>Check</source>
        <translation>ตรวจ</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>แปล</translation>
    </message>
    <message>
        <source>Pronounce</source>
        <translation>ออกเสียง</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
</context>
<context>
    <name>TrayFooter</name>
    <message>
        <source>Parlavent Help</source>
        <translation>ความช่วยเหลือของ Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>ส่งความคิดเห็น…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>Quit Parlavent · Ctrl+Q</source>
        <translation>ออกจาก Parlavent · Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>ออกจาก Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayHeader</name>
    <message>
        <source>Checking…</source>
        <translation>กำลังตรวจ…</translation>
    </message>
    <message>
        <source>212 of 1,000 credits today</source>
        <translation>212 จาก 1,000 เครดิตวันนี้</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>การตั้งค่า…</translation>
    </message>
</context>
<context>
    <name>TrayOtherApps</name>
    <message>
        <source>Parlavent everywhere</source>
        <translation>Parlavent ทุกที่</translation>
    </message>
    <message>
        <source>Opens in your default browser.</source>
        <translation>เปิดในเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
</context>
<context>
    <name>TraySetupBand</name>
    <message>
        <source>Finish setup</source>
        <translation>ตั้งค่าเริ่มต้นให้เสร็จ</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finish setup, %1 of %2</source>
        <translation>ตั้งค่าเริ่มต้นให้เสร็จ, %1 จาก %2</translation>
    </message>
</context>
<context>
    <name>TraySignIn</name>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Sign In…, %1</source>
        <translation>ลงชื่อเข้าใช้…, %1</translation>
    </message>
</context>
<context>
    <name>TrayTile</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>อัปเดต Parlavent…</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>ตั้งค่าเริ่มต้นให้เสร็จ</translation>
    </message>
    <message>
        <source>Shortcut problem</source>
        <translation>ปัญหาปุ่มลัด</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Sign In…</source>
        <translation>ลงชื่อเข้าใช้…</translation>
    </message>
    <message>
        <source>Marks as you type</source>
        <translation>ทำเครื่องหมายขณะพิมพ์</translation>
    </message>
    <message>
        <source>Pause for 1 Hour</source>
        <translation>หยุดชั่วคราว 1 ชั่วโมง</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>ตรวจข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>แปลข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>ออกเสียงข้อความที่เลือก</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>Parlavent for Chrome and Edge</source>
        <translation>Parlavent สำหรับ Chrome และ Edge</translation>
    </message>
    <message>
        <source>Parlavent on the web</source>
        <translation>Parlavent บนเว็บ</translation>
    </message>
    <message>
        <source>Every Parlavent app</source>
        <translation>แอป Parlavent ทั้งหมด</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>มีอัปเดต</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>อัปเดตแล้ว</translation>
    </message>
    <message>
        <source>Dismiss Updated</source>
        <translation>ปิดการแจ้งว่าอัปเดตแล้ว</translation>
    </message>
    <message>
        <source>Parlavent Help</source>
        <translation>ความช่วยเหลือของ Parlavent</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>ส่งความคิดเห็น…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>Quit Parlavent</source>
        <translation>ออกจาก Parlavent</translation>
    </message>
</context>
<context>
    <name>TrayUpdatedRow</name>
    <message>
        <source>Updated to %1</source>
        <translation>อัปเดตเป็น %1 แล้ว</translation>
    </message>
    <message>
        <source>What’s new ↗</source>
        <translation>มีอะไรใหม่ ↗</translation>
    </message>
    <message>
        <source>Updated to %1, What’s new</source>
        <translation>อัปเดตเป็น %1 แล้ว, มีอะไรใหม่</translation>
    </message>
    <message>
        <source>Opens what changed in this version, on Parlavent’s changelog, in your default browser.</source>
        <translation>เปิดรายการสิ่งที่เปลี่ยนแปลงในเวอร์ชันนี้ในบันทึกการเปลี่ยนแปลงของ Parlavent ด้วยเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>TrayView</name>
    <message>
        <source>Update Parlavent…</source>
        <translation>อัปเดต Parlavent…</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>ตรวจอัตโนมัติ</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>มีอัปเดต</translation>
    </message>
</context>
<context>
    <name>TrayViewModel</name>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>%1 isn’t reaching Parlavent…</source>
        <translation>%1 ไม่ส่งมาถึง Parlavent…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราวอยู่</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ชั่วโมง</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>จนถึง %1</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>ตรวจข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>แปลข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>ออกเสียงข้อความที่เลือก</translation>
    </message>
</context>
<context>
    <name>UnderlinesDemo</name>
    <message>
        <source>New message · Mail</source>
        <translation>ข้อความใหม่ · Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCard</name>
    <message>
        <source>Update Parlavent</source>
        <translation>อัปเดต Parlavent</translation>
    </message>
    <message>
        <source>This version no longer checks, rewrites or translates. Your drafts and settings are safe.</source>
        <translation>เวอร์ชันนี้ไม่สามารถตรวจ เขียนใหม่ หรือแปลได้อีกต่อไป ฉบับร่างและการตั้งค่าของคุณยังปลอดภัย</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
</context>
<context>
    <name>UpdateCardPanel</name>
    <message>
        <source>Update Parlavent</source>
        <translation>อัปเดต Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdateCardWindowView</name>
    <message>
        <source>Update Parlavent</source>
        <translation>อัปเดต Parlavent</translation>
    </message>
</context>
<context>
    <name>UpdatePrompt</name>
    <message>
        <source>Parlavent %1 is available</source>
        <translation>Parlavent %1 พร้อมให้ใช้งานแล้ว</translation>
    </message>
    <message>
        <source>You have %1. Parlavent downloads the new version, checks it, and relaunches.</source>
        <translation>คุณมีเวอร์ชัน %1 Parlavent จะดาวน์โหลดเวอร์ชันใหม่ ตรวจสอบ แล้วเริ่มใหม่</translation>
    </message>
    <message>
        <source>You have %1. Get the new version from the download page.</source>
        <translation>คุณมีเวอร์ชัน %1 รับเวอร์ชันใหม่ได้จากหน้าดาวน์โหลด</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>เปิดหน้าดาวน์โหลด</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>ติดตั้งและเริ่มใหม่</translation>
    </message>
</context>
<context>
    <name>UpdatePromptView</name>
    <message>
        <source>Release Notes ↗</source>
        <translation>บันทึกประจำรุ่น ↗</translation>
    </message>
    <message>
        <source>Opens what changed in this version in your default browser.</source>
        <translation>เปิดรายการสิ่งที่เปลี่ยนแปลงในเวอร์ชันนี้ในเบราว์เซอร์เริ่มต้นของคุณ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
</context>
<context>
    <name>UpdatePromptWindow</name>
    <message>
        <source>Software Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
</context>
<context>
    <name>VariationField</name>
    <message>
        <source>Rewrite options</source>
        <translation>ตัวเลือกการเขียนใหม่</translation>
    </message>
    <message>
        <source>How many rewrites to show, 1 to 10.</source>
        <translation>จำนวนแบบเขียนใหม่ที่จะแสดง 1 ถึง 10</translation>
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
        <translation>ฉบับร่าง</translation>
    </message>
    <message>
        <source>Type or paste something…</source>
        <translation>พิมพ์หรือวางข้อความ…</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>ปิดเลย</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>คัดลอกข้อความ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>“%1” isn’t saved</source>
        <translation>“%1” ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 aren’t saved</source>
        <translation>%1 ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>This computer is out of space. Copy the text first, or keep the window open.</source>
        <translation>พื้นที่ในคอมพิวเตอร์เครื่องนี้เต็ม คัดลอกข้อความไว้ก่อน หรือเปิดหน้าต่างทิ้งไว้</translation>
    </message>
    <message>
        <source>Parlavent couldn’t write it to this computer. Copy the text first, or keep the window open.</source>
        <translation>Parlavent เขียนลงในคอมพิวเตอร์เครื่องนี้ไม่ได้ คัดลอกข้อความไว้ก่อน หรือเปิดหน้าต่างทิ้งไว้</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored. Check your connection, then try again.</source>
        <translation>ไม่ได้กู้คืน “%1” ตรวจสอบการเชื่อมต่อ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Moved “%1” to Recently Deleted.</source>
        <translation>ย้าย “%1” ไปที่ลบล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Undo deleting “%1”</source>
        <translation>เลิกทำการลบ “%1”</translation>
    </message>
    <message>
        <source>Couldn’t save this draft — this computer is out of space.</source>
        <translation>บันทึกฉบับร่างนี้ไม่ได้ — พื้นที่ในคอมพิวเตอร์เครื่องนี้เต็ม</translation>
    </message>
    <message>
        <source>Couldn’t save this draft.</source>
        <translation>บันทึกฉบับร่างนี้ไม่ได้</translation>
    </message>
    <message>
        <source>It stays open here, and saves once there’s room.</source>
        <translation>ฉบับร่างยังเปิดอยู่ที่นี่ และจะบันทึกเมื่อมีพื้นที่</translation>
    </message>
    <message>
        <source>It stays open here, and saves with your next change.</source>
        <translation>ฉบับร่างยังเปิดอยู่ที่นี่ และจะบันทึกเมื่อคุณแก้ไขครั้งถัดไป</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 จาก %2 อักขระ</numerusform>
        </translation>
    </message>
    <message>
        <source>One check takes about %1 characters.</source>
        <translation>การตรวจหนึ่งครั้งรับได้ประมาณ %1 อักขระ</translation>
    </message>
    <message>
        <source>Check the first %1</source>
        <translation>ตรวจ %1 อักขระแรก</translation>
    </message>
    <message>
        <source>or select less</source>
        <translation>หรือเลือกให้น้อยลง</translation>
    </message>
    <message>
        <source>or select the part you want checked</source>
        <translation>หรือเลือกส่วนที่ต้องการให้ตรวจ</translation>
    </message>
    <message>
        <source>Check selection</source>
        <translation>ตรวจส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Check draft</source>
        <translation>ตรวจฉบับร่าง</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>เหลือ %1 จาก %2 เครดิตวันนี้</numerusform>
        </translation>
    </message>
    <message>
        <source>Selection · %1</source>
        <translation>ส่วนที่เลือก · %1</translation>
    </message>
    <message>
        <source>Each paragraph you change is checked 1&#xa0;s after you stop typing. Each&#xa0;request&#xa0;spends&#xa0;credits.</source>
        <translation>ย่อหน้าที่คุณเปลี่ยนจะถูกตรวจ 1 วินาทีหลังจากคุณหยุดพิมพ์ คำขอแต่ละครั้งใช้เครดิต</translation>
    </message>
    <message>
        <source>“%1” wasn’t restored: it couldn’t be written to this computer. Try again once it can.</source>
        <translation>ไม่ได้กู้คืน “%1” เพราะเขียนลงคอมพิวเตอร์เครื่องนี้ไม่ได้ ลองอีกครั้งเมื่อเขียนได้แล้ว</translation>
    </message>
    <message>
        <source>Couldn’t open the draft “%1”. It stays in the Drafts folder as it is.</source>
        <translation>เปิดฉบับร่าง “%1” ไม่ได้ ฉบับร่างยังอยู่ในโฟลเดอร์ Drafts ตามเดิม</translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message>
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>7 วันที่ผ่านมา</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>ก่อนหน้านั้น</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>ฉบับร่าง %L1 ฉบับ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReviewColumn</name>
    <message>
        <source>As you type</source>
        <translation>ขณะพิมพ์</translation>
    </message>
    <message>
        <source>Check again with</source>
        <translation>ตรวจอีกครั้งด้วย</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>ปิดการตรวจทาน</translation>
    </message>
    <message>
        <source>Missed something?</source>
        <translation>พลาดอะไรไปหรือเปล่า</translation>
    </message>
    <message>
        <source>Added “%1” to your dictionary</source>
        <translation>เพิ่ม “%1” ลงในพจนานุกรมของคุณแล้ว</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
</context>
<context>
    <name>WriteReviewColumnModel</name>
    <message>
        <source>Nothing to check with yet</source>
        <translation>ยังไม่มีสิ่งที่ใช้ตรวจ</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 รายการจาก %2</translation>
    </message>
    <message>
        <source>%1 checking</source>
        <translation>%1 กำลังตรวจ</translation>
    </message>
    <message>
        <source>%1 didn’t answer</source>
        <translation>%1 ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 วินาที</translation>
    </message>
    <message>
        <source>Checked in %1 sec</source>
        <translation>ตรวจเสร็จใน %1 วินาที</translation>
    </message>
    <message>
        <source>Accept changes only this draft. %1 undoes it.</source>
        <translation>“ยอมรับ” จะเปลี่ยนเฉพาะฉบับร่างนี้ %1 เพื่อเลิกทำ</translation>
    </message>
</context>
<context>
    <name>WriteSidebar</name>
    <message>
        <source>Drafts</source>
        <translation>ฉบับร่าง</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>ซ่อนแถบด้านข้าง</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Search drafts</source>
        <translation>ค้นหาฉบับร่าง</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>มีการเปลี่ยนแปลงในสองที่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Back to Drafts</source>
        <translation>กลับไปที่ฉบับร่าง</translation>
    </message>
    <message>
        <source>Recently Deleted</source>
        <translation>ลบล่าสุด</translation>
    </message>
    <message>
        <source>Drafts deleted in the last 30 days. You can restore them.</source>
        <translation>ฉบับร่างที่ลบในช่วง 30 วันที่ผ่านมา คุณกู้คืนได้</translation>
    </message>
    <message>
        <source>In your account</source>
        <translation>ในบัญชีของคุณ</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>ในคอมพิวเตอร์เครื่องนี้</translation>
    </message>
</context>
<context>
    <name>WriteToolbar</name>
    <message>
        <source>Show Sidebar</source>
        <translation>แสดงแถบด้านข้าง</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>กำลังบันทึก</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>บันทึกแล้ว</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>ไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Auto-check</source>
        <translation>ตรวจอัตโนมัติ</translation>
    </message>
    <message>
        <source>New Draft</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
    <message>
        <source>New Draft (Ctrl+N)</source>
        <translation>ฉบับร่างใหม่ (Ctrl+N)</translation>
    </message>
    <message>
        <source>Delete Draft</source>
        <translation>ลบฉบับร่าง</translation>
    </message>
    <message>
        <source>Turn on Auto-check?</source>
        <translation>เปิดการตรวจอัตโนมัติไหม</translation>
    </message>
    <message>
        <source>Use for all my drafts</source>
        <translation>ใช้กับฉบับร่างทั้งหมดของฉัน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิด</translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message>
        <source>1 day left</source>
        <translation>เหลือ 1 วัน</translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>เหลือ %1 วัน</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” changed in %2</source>
        <translation>“%1” มีการเปลี่ยนแปลงใน %2</translation>
    </message>
    <message>
        <source>Saved from %1</source>
        <translation>บันทึกจาก %1</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>ฉบับร่าง %L1 ฉบับ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindowModel</name>
    <message>
        <source>New Draft</source>
        <translation>ฉบับร่างใหม่</translation>
    </message>
</context>
<context>
    <name>YourTextStrip</name>
    <message>
        <source>Read your text aloud</source>
        <translation>อ่านข้อความของคุณออกเสียง</translation>
    </message>
</context>
<context>
    <name>context</name>
    <message>
        <source>Legal</source>
        <translation>กฎหมาย</translation>
    </message>
    <message>
        <source>Precise, formal and careful about liability. Flags hedging that could read as non-committal.</source>
        <translation>แม่นยำ เป็นทางการ และระมัดระวังเรื่องความรับผิด ชี้จุดที่ใช้ถ้อยคำกำกวมซึ่งอาจอ่านแล้วดูไม่ผูกมัด</translation>
    </message>
    <message>
        <source>Medical &amp; healthcare</source>
        <translation>การแพทย์และการดูแลสุขภาพ</translation>
    </message>
    <message>
        <source>Precise and compliance-aware. Flags wording that could be misread in a clinical setting.</source>
        <translation>แม่นยำและคำนึงถึงข้อกำหนด ชี้ถ้อยคำที่อาจถูกเข้าใจผิดในบริบททางคลินิก</translation>
    </message>
    <message>
        <source>Technology &amp; engineering</source>
        <translation>เทคโนโลยีและวิศวกรรม</translation>
    </message>
    <message>
        <source>Direct and concise. Technical terms are left alone.</source>
        <translation>ตรงไปตรงมาและกระชับ ไม่แตะต้องศัพท์เทคนิค</translation>
    </message>
    <message>
        <source>Business &amp; finance</source>
        <translation>ธุรกิจและการเงิน</translation>
    </message>
    <message>
        <source>Professional and outcome-oriented, at a moderate level of formality.</source>
        <translation>เป็นมืออาชีพและมุ่งผลลัพธ์ ในระดับความเป็นทางการปานกลาง</translation>
    </message>
    <message>
        <source>Marketing &amp; creative</source>
        <translation>การตลาดและงานสร้างสรรค์</translation>
    </message>
    <message>
        <source>Persuasive and engaging, with a flexible brand voice and relaxed formality.</source>
        <translation>โน้มน้าวและน่าสนใจ ด้วยน้ำเสียงแบรนด์ที่ยืดหยุ่นและความเป็นทางการแบบสบายๆ</translation>
    </message>
    <message>
        <source>Academic &amp; research</source>
        <translation>วิชาการและการวิจัย</translation>
    </message>
    <message>
        <source>Formal and careful with hedging. Keeps distinctions like “suggests” versus “proves”.</source>
        <translation>เป็นทางการและระมัดระวังการใช้ถ้อยคำเลี่ยง รักษาความแตกต่างอย่าง “ชี้ให้เห็น” กับ “พิสูจน์”</translation>
    </message>
    <message>
        <source>Customer support &amp; service</source>
        <translation>การสนับสนุนและบริการลูกค้า</translation>
    </message>
    <message>
        <source>Warm and empathetic. Prefers plain language to jargon.</source>
        <translation>อบอุ่นและเห็นอกเห็นใจ เน้นภาษาเรียบง่ายมากกว่าศัพท์เฉพาะ</translation>
    </message>
    <message>
        <source>Casual &amp; personal</source>
        <translation>ทั่วไปและส่วนตัว</translation>
    </message>
    <message>
        <source>Relaxed. Contractions and everyday phrases are left alone.</source>
        <translation>สบายๆ ไม่แตะต้องคำย่อและวลีที่ใช้ในชีวิตประจำวัน</translation>
    </message>
    <message>
        <source>Government &amp; public sector</source>
        <translation>ภาครัฐและภาคสาธารณะ</translation>
    </message>
    <message>
        <source>Formal and policy-careful. Flags partisan framing, and anything that could read as an official position.</source>
        <translation>เป็นทางการและระมัดระวังเรื่องนโยบาย ชี้การนำเสนอที่เข้าข้างฝ่ายใดฝ่ายหนึ่ง และสิ่งใดก็ตามที่อาจอ่านแล้วเหมือนจุดยืนอย่างเป็นทางการ</translation>
    </message>
    <message>
        <source>Education &amp; instructional</source>
        <translation>การศึกษาและการสอน</translation>
    </message>
    <message>
        <source>Clear, encouraging and age-appropriate. Prefers plain, supportive phrasing.</source>
        <translation>ชัดเจน ให้กำลังใจ และเหมาะกับวัย เน้นถ้อยคำที่เรียบง่ายและให้การสนับสนุน</translation>
    </message>
    <message>
        <source>HR &amp; people operations</source>
        <translation>ทรัพยากรบุคคลและการบริหารบุคลากร</translation>
    </message>
    <message>
        <source>Empathetic but precise about policy. Flags risky or insensitive phrasing around performance, leave and conflict.</source>
        <translation>เห็นอกเห็นใจแต่แม่นยำเรื่องนโยบาย ชี้ถ้อยคำที่เสี่ยงหรือไม่ละเอียดอ่อนเกี่ยวกับผลการปฏิบัติงาน การลา และความขัดแย้ง</translation>
    </message>
    <message>
        <source>Journalism &amp; editorial</source>
        <translation>วารสารศาสตร์และงานบรรณาธิการ</translation>
    </message>
    <message>
        <source>AP style: active voice, concise. Flags passive constructions and buried leads.</source>
        <translation>รูปแบบ AP: ใช้ประโยคกรรตุวาจก กระชับ ชี้โครงสร้างกรรมวาจกและประเด็นสำคัญที่ถูกฝังไว้</translation>
    </message>
    <message>
        <source>Sales &amp; outbound</source>
        <translation>การขายและการขายเชิงรุก</translation>
    </message>
    <message>
        <source>Assertive and persuasive. Flags hedging that weakens a call to action.</source>
        <translation>หนักแน่นและโน้มน้าว ชี้ถ้อยคำกำกวมที่ทำให้การเชิญชวนให้ลงมือทำอ่อนลง</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>การให้คำปรึกษา</translation>
    </message>
    <message>
        <source>Structured and executive-brief, with the so-what first. Flags rambling reasoning.</source>
        <translation>มีโครงสร้างและกระชับแบบสรุปสำหรับผู้บริหาร โดยบอกใจความสำคัญก่อน ชี้การให้เหตุผลที่วกวน</translation>
    </message>
    <message>
        <source>Nonprofit &amp; grant writing</source>
        <translation>องค์กรไม่แสวงผลกำไรและการเขียนขอทุน</translation>
    </message>
    <message>
        <source>Mission-driven and outcomes-focused for funders. Flags vague impact claims.</source>
        <translation>ขับเคลื่อนด้วยพันธกิจและมุ่งผลลัพธ์สำหรับผู้ให้ทุน ชี้การกล่าวอ้างผลกระทบที่คลุมเครือ</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>อสังหาริมทรัพย์</translation>
    </message>
    <message>
        <source>Persuasive but factual and disclosure-aware. Flags claims that read as guarantees.</source>
        <translation>โน้มน้าวแต่อิงข้อเท็จจริงและคำนึงถึงการเปิดเผยข้อมูล ชี้การกล่าวอ้างที่อ่านแล้วเหมือนการรับประกัน</translation>
    </message>
    <message>
        <source>Hospitality &amp; travel</source>
        <translation>การบริการและการท่องเที่ยว</translation>
    </message>
    <message>
        <source>Warm, sensory and service-minded. Flags flat or transactional phrasing.</source>
        <translation>อบอุ่น ชวนให้เห็นภาพ และใส่ใจการบริการ ชี้ถ้อยคำที่จืดชืดหรือเป็นแค่การทำธุรกรรม</translation>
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
        <translation>พิมพ์เพื่อค้นหาคำ “เพิ่ม” จะบันทึกสิ่งที่คุณพิมพ์</translation>
    </message>
    <message>
        <source>No match.</source>
        <translation>ไม่มีรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>One word, with no spaces.</source>
        <translation>หนึ่งคำ โดยไม่มีการเว้นวรรค</translation>
    </message>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>หนึ่งคำ ไม่เกิน %1 อักขระ</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is already in your dictionary.</source>
        <translation>“%1” อยู่ในพจนานุกรมของคุณแล้ว</translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>พจนานุกรมของคุณมี %1 คำแล้ว เอาคำออกหนึ่งคำเพื่อเพิ่มคำใหม่</numerusform>
        </translation>
    </message>
    <message>
        <source>Not in your account yet · offline</source>
        <translation>ยังไม่อยู่ในบัญชีของคุณ · ออฟไลน์</translation>
    </message>
    <message>
        <source>Not in your account yet · trying again soon</source>
        <translation>ยังไม่อยู่ในบัญชีของคุณ · จะลองอีกครั้งในไม่ช้า</translation>
    </message>
    <message>
        <source>Removed “%1”</source>
        <translation>เอา “%1” ออกแล้ว</translation>
    </message>
    <message>
        <source>Your dictionary is full. Remove a word to bring back “%1”.</source>
        <translation>พจนานุกรมของคุณเต็มแล้ว เอาคำออกหนึ่งคำเพื่อนำ “%1” กลับมา</translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 คำ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>Same as your desktop (%1)</source>
        <translation>เหมือนกับเดสก์ท็อปของคุณ (%1)</translation>
    </message>
    <message>
        <source>Your desktop wouldn’t change the autostart entry. You can set it by hand in your desktop’s startup settings.</source>
        <translation>เดสก์ท็อปของคุณไม่ยอมเปลี่ยนรายการเริ่มอัตโนมัติ คุณตั้งค่าเองได้ในการตั้งค่าการเริ่มต้นระบบของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Automatically start Parlavent when you log in.</source>
        <translation>เริ่ม Parlavent โดยอัตโนมัติเมื่อคุณเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Relaunch Parlavent to switch to %1.</source>
        <translation>เริ่ม Parlavent ใหม่เพื่อสลับเป็น %1</translation>
    </message>
    <message>
        <source>Parlavent switches to %1 when it next opens.</source>
        <translation>Parlavent จะสลับเป็น %1 เมื่อเปิดครั้งถัดไป</translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>โปรไฟล์ต้องมีชื่อ</translation>
    </message>
    <message>
        <source>Another profile is already called “%1”.</source>
        <translation>มีโปรไฟล์อื่นชื่อ “%1” อยู่แล้ว</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Checks start with this profile. You can switch in the review.</source>
        <translation>การตรวจจะเริ่มด้วยโปรไฟล์นี้ คุณสลับได้ในการตรวจทาน</translation>
    </message>
    <message>
        <source>Checks start with %1, the default. You can switch in the review.</source>
        <translation>การตรวจจะเริ่มด้วย %1 ซึ่งเป็นค่าเริ่มต้น คุณสลับได้ในการตรวจทาน</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>ลบ “%1” ไหม</translation>
    </message>
    <message>
        <source>“%1” becomes the default. This can’t be undone.</source>
        <translation>“%1” จะกลายเป็นค่าเริ่มต้น การดำเนินการนี้เลิกทำไม่ได้</translation>
    </message>
    <message>
        <source>This can’t be undone.</source>
        <translation>การดำเนินการนี้เลิกทำไม่ได้</translation>
    </message>
    <message>
        <source>Only the first %1 characters are used.</source>
        <translation>ใช้เฉพาะ %1 อักขระแรก</translation>
    </message>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>ได้สูงสุด %1 โปรไฟล์</numerusform>
        </translation>
    </message>
    <message>
        <source>Make a copy of this profile</source>
        <translation>ทำสำเนาโปรไฟล์นี้</translation>
    </message>
    <message>
        <source>Make a profile with the default settings</source>
        <translation>สร้างโปรไฟล์ด้วยการตั้งค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>A check needs at least one profile.</source>
        <translation>การตรวจต้องมีโปรไฟล์อย่างน้อยหนึ่งรายการ</translation>
    </message>
    <message>
        <source>Delete this profile</source>
        <translation>ลบโปรไฟล์นี้</translation>
    </message>
</context>
<context>
    <name>shortcuts</name>
    <message>
        <source>Checks the text you select, in any app.</source>
        <translation>ตรวจข้อความที่คุณเลือก ในแอปใดก็ได้</translation>
    </message>
    <message>
        <source>A press checks</source>
        <translation>กดหนึ่งครั้งเพื่อตรวจ</translation>
    </message>
    <message>
        <source>Translates the text you select. It doesn’t use your checks.</source>
        <translation>แปลข้อความที่คุณเลือก ไม่นับรวมในการตรวจของคุณ</translation>
    </message>
    <message>
        <source>A press translates</source>
        <translation>กดหนึ่งครั้งเพื่อแปล</translation>
    </message>
    <message>
        <source>Shows how each word sounds, and reads it aloud.</source>
        <translation>แสดงว่าแต่ละคำออกเสียงอย่างไร และอ่านออกเสียงให้</translation>
    </message>
    <message>
        <source>A press reads with</source>
        <translation>กดหนึ่งครั้งเพื่ออ่านด้วย</translation>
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
        <translation>แปลข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Pronounce Selection</source>
        <translation>ออกเสียงข้อความที่เลือก</translation>
    </message>
    <message>
        <source>Check Selection</source>
        <translation>ตรวจข้อความที่เลือก</translation>
    </message>
    <message>
        <source>its default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop’s keyboard settings, or record another.</source>
        <translation>เดสก์ท็อปของคุณใช้ %1 อยู่แล้ว จึงไม่ส่งมาถึง Parlavent เปลี่ยนได้ในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป หรือบันทึกปุ่มลัดอื่น</translation>
    </message>
    <message>
        <source>%1 isn’t on the current keyboard layout, so Parlavent can’t use it. Switch the layout back, record another, or use %2 in the tray menu.</source>
        <translation>%1 ไม่มีในผังแป้นพิมพ์ปัจจุบัน Parlavent จึงใช้ไม่ได้ สลับผังแป้นพิมพ์กลับ บันทึกปุ่มลัดอื่น หรือใช้ %2 ในเมนูถาดระบบ</translation>
    </message>
    <message>
        <source>Your desktop didn’t give %1 to Parlavent — another app may have claimed it. Record another, or use %2 in the tray menu.</source>
        <translation>เดสก์ท็อปของคุณไม่ได้มอบ %1 ให้ Parlavent — แอปอื่นอาจใช้ไปแล้ว บันทึกปุ่มลัดอื่น หรือใช้ %2 ในเมนูถาดระบบ</translation>
    </message>
    <message>
        <source>Your desktop already uses %1, so it would never reach Parlavent. Change it in your desktop’s keyboard settings, or press another.</source>
        <translation>เดสก์ท็อปของคุณใช้ %1 อยู่แล้ว จึงจะไม่ส่งมาถึง Parlavent เปลี่ยนได้ในการตั้งค่าแป้นพิมพ์ของเดสก์ท็อป หรือกดปุ่มลัดอื่น</translation>
    </message>
    <message>
        <source>%1 is already %2. Press another.</source>
        <translation>%1 ใช้สำหรับ %2 อยู่แล้ว กดปุ่มลัดอื่น</translation>
    </message>
    <message>
        <source>Recording the %1 shortcut. Press the new one, or Escape to cancel.</source>
        <translation>กำลังบันทึกปุ่มลัด %1 กดปุ่มลัดใหม่ หรือกด Esc เพื่อยกเลิก</translation>
    </message>
    <message>
        <source>%1 shortcut, %2. Press to record a new one.</source>
        <translation>ปุ่มลัด %1, %2 กดเพื่อบันทึกปุ่มลัดใหม่</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Into %1</source>
        <translation>เป็น %1</translation>
    </message>
    <message>
        <source>anything else → %1</source>
        <translation>อื่นๆ ทั้งหมด → %1</translation>
    </message>
    <message>
        <source>One sentence at a time</source>
        <translation>ทีละประโยค</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Restores the Check, Translate and Pronounce shortcuts to %1, T and P.</source>
        <translation>คืนค่าปุ่มลัดตรวจ แปล และออกเสียงเป็น %1, T และ P</translation>
    </message>
</context>
</TS>
