<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期： </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>检查更新 &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>%1 官方网站： </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 也提供 Windows、macOS 版本。&lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;了解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialogSupport</name>
    <message>
        <source>Please enter your email.</source>
        <translation>请输入您的电子邮箱。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>激活账户</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>要激活账户，请为您的注册邮箱设置密码。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密码长度须为 6-18 个字符</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>设置成功。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已复制分享链接。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>点击此处可选择多个要下载的项目。</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>选择下载</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>了解如何直接通过网页浏览器下载。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>在此下载高解析度音频或高清视频。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已复制分享链接。</translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation>BallWd</translation>
    </message>
</context>
<context>
    <name>BatchListInsItemWd</name>
    <message>
        <source>BatchListInsItemWd</source>
        <translation>BatchListInsItemWd</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>104M 次观看 - 2 年前</translation>
    </message>
</context>
<context>
    <name>BatchListItemWd</name>
    <message>
        <source>BatchListItemWd</source>
        <translation>BatchListItemWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>104M 次观看 - 2 年前</translation>
    </message>
</context>
<context>
    <name>BatchMidWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>(1/27)</source>
        <translation>(1/27)</translation>
    </message>
</context>
<context>
    <name>BatchPage</name>
    <message>
        <source> views - </source>
        <translation> 次观看 - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>跳过已下载</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>修改默认密码</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>您当前使用默认密码登录。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>为保障账户安全，请修改密码。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密码长度须为 6-18 个字符</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>修改成功。</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>更改邮箱地址</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>邮箱地址每月只能更改一次。
需要输入密码进行验证。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>当前邮箱</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新邮箱</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>该邮箱未注册。</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密码长度须为 6-18 个字符。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>您的邮箱已更改。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>输入当前密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>请使用 6 个或更多字符</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密码已修改。</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>退出提醒</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载已完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>点击查看 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 个任务</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 个任务</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 个任务</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 个任务</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 个任务</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 个任务</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>提高并发数可能会提升整体下载速度，但也可能导致 IP 地址被 YouTube 暂时封禁。</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最佳质量</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 下载提示：短时间内下载过多视频可能导致 IP 被 YouTube 暂时封禁。建议限制下载总量（例如每天少于 500 个），并减少最大同时下载任务数（例如 3 个或更少）。</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWdClass</name>
    <message>
        <source>DownloadWarningWd</source>
        <translation>DownloadWarningWd</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A tab&apos;s count while its page is searched: matches of all items.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>自动修复 MP3 标签↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>查找歌词↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>DownloadedOperateWd</source>
        <translation>DownloadedOperateWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>1080P</source>
        <translation>1080P</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>1024.30GB</source>
        <translation>1024.30GB</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>2020/04/07</source>
        <translation>2020/04/07</translation>
    </message>
    <message>
        <source>status</source>
        <translation>status</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>DownloadedWd</source>
        <translation>DownloadedWd</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在转换音乐</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合并视频</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下载需要登录来源网站。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>这是私密视频。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>无权访问此内容。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Download as MP3</source>
        <translation>下载为 MP3</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>DownloadingWd</source>
        <translation>DownloadingWd</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>下载中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大同时下载数：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 下载提示：提高并发数可提升速度，但可能导致 IP 被暂时封禁</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除此列表吗？</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 个任务</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 个任务</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 个任务</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 个任务</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 个任务</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 个任务</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改保存位置</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>修改成功。</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>当前下载位置：</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>可以在“设置”中更改。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWdClass</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation>EraseWatermarkWd</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分钟以内</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4-20 分钟</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分钟以上</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>别担心，我们会发送一封邮件帮助您重置密码。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 请输入您的注册邮箱</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 返回登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>请查看收件箱或垃圾邮件，按提示重置密码。</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>别担心，我们会发送一封邮件
帮助您重置密码。</translation>
    </message>
</context>
<context>
    <name>FullFrameWebview</name>
    <message>
        <source>FullFrameWebview</source>
        <translation>FullFrameWebview</translation>
    </message>
</context>
<context>
    <name>FullScreenNotification</name>
    <message>
        <source>You are now in full screen mode. Press ESC to quit!</source>
        <translation>已进入全屏模式，按 ESC 键退出！</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>The startup setting could not be changed.</source>
        <translation>无法更改开机启动设置。</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>已清理 %1 MB 缓存。</translation>
    </message>
    <message>
        <source>%1 MB %2, %3</source>
        <extracomment>%1 the cache size, %2 the words &quot;of cache&quot;, %3 the &quot;clear now&gt;&quot; link</extracomment>
        <translation>%1 MB %2，%3</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>按用户名、话题标签或与您感兴趣的主题相关的任何词语搜索。</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>输入关键词搜索或粘贴网址，然后点击搜索按钮。</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>输入歌曲、歌手、专辑或歌词，然后点击搜索按钮。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>提示 1. 点击“MP3”或“MP4”按钮，即可按照“设置”直接下载。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>提示 1. 点击“MP4”或“MP3”按钮，即可按照“设置”直接下载。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>提示 2. 点击“下载”按钮，选择格式和质量后下载。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑问？前往&lt;span style=&quot;text-decoration: underline;&quot;&gt;帮助中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>如何下载</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下载？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;点击“%3&lt;span style=&quot;font-size:12pt;&quot;&gt;”即可一键下载。当前格式为 %1，质量为 %2。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>如何从支持的网站下载？</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>前往您感兴趣的网站。</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>播放您想下载的视频或音频。</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>点击下载按钮，然后选择格式和质量。</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>How to download from sites</source>
        <translation>如何从网站下载</translation>
    </message>
</context>
<context>
    <name>InstallerForm</name>
    <message>
        <source>This copy of %1 was not installed by the system administrator, so it cannot start the update itself. The verified installer has been saved here:</source>
        <translation>此 %1 副本不是由系统管理员安装的，因此无法自行启动更新。已验证的安装程序已保存在此处：</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because accounts other than the system administrator can change %2. The verified installer has been saved here:</source>
        <translation>由于系统管理员以外的账户可以更改 %2，%1 无法以管理员权限启动更新。已验证的安装程序已保存在此处：</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because its update helper is missing or damaged. The verified installer has been saved here:</source>
        <translation>由于 %1 的更新助手缺失或已损坏，它无法以管理员权限启动更新。已验证的安装程序已保存在此处：</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>Original Audio</source>
        <translation>原始音频</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>这首歌曲已在播放列表中。</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>未找到匹配结果： </translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除此列表吗？</translation>
    </message>
</context>
<context>
    <name>LinkWebBoard</name>
    <message>
        <source>LinkWebBoard</source>
        <translation>LinkWebBoard</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>该邮箱未注册。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密码长度须为 6-18 个字符。</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>忘记密码 &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>新用户？立即注册  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>登录失败。</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>MainMidWidget</source>
        <translation>MainMidWidget</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>去除水印</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑问？前往&lt;span style=&quot;text-decoration: underline;&quot;&gt;帮助中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改保存位置</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>打开你感兴趣的网站。</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>播放你想下载的视频或音乐。</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>播放你想下载的视频。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>播放你想下载的音乐或视频。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>点击“下载”并选择画质。</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MenuSubButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;如何下载&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>快速下载按钮</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>点击此处下载音乐和视频</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>授权 TikTok 后即可下载收藏、点赞和私密视频。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>授权 YouTube 后即可下载年龄限制视频、稍后观看、已点赞视频和私密内容。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>没有可解析的内容。请先播放视频或音频。</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Get a quick start guide</source>
        <translation>查看快速入门指南</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下载？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>在此搜索关键词或粘贴网址</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>热门网站</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;查看全部&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>在 YouTube 上浏览</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>HomeSite</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
</context>
<context>
    <name>MusicMoreWd</name>
    <message>
        <source>MusicMoreWd</source>
        <translation>MusicMoreWd</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>播放音乐</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>查看来源链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>MusicOperateWd</name>
    <message>
        <source>MusicOperateWd</source>
        <translation>MusicOperateWd</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Play&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;播放&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;More operations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;更多操作&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>更多操作</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>MusicWd</source>
        <translation>MusicWd</translation>
    </message>
    <message>
        <source>Play All</source>
        <translation>全部播放</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation>NetworkError</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>请检查您的网络连接。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 重试</translation>
    </message>
    <message>
        <source>Nothing to Show</source>
        <translation>没有可显示的内容</translation>
    </message>
    <message>
        <source>The page answered with nothing.
Please try again later.</source>
        <translation>页面未返回任何内容。
请稍后再试。</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>不支持的协议</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL 格式错误</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>功能未内置</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>无法解析代理</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>无法解析主机</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>服务器响应异常</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>远程访问被拒绝</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 接受连接失败</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP PASS 响应异常</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 接受连接超时</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 响应异常</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 响应格式异常</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP 无法获取主机</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2 错误</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP 无法设置传输类型</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP 无法获取文件</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>已废弃 (20)</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 命令错误</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 返回错误</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>已废弃 (24)</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>已废弃 (29)</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 失败</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP 无法使用 REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>已废弃 (32)</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>范围请求错误</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 错误</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 连接错误</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>无法继续下载</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP 绑定失败</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 搜索失败</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>已废弃 (40)</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>未找到函数</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>已被回调中止</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>函数参数错误</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>已废弃 (44)</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>接口错误</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>已废弃 (46)</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>未知选项</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET 选项语法错误</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>已废弃 (50)</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>已废弃 (51)</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>未找到 SSL 引擎</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL 引擎设置失败</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>发送错误</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>接收错误</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>已废弃 (57)</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 客户端证书错误</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 加密算法错误</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>服务器证书验证失败</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>内容编码错误</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP URL 无效</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>文件大小超出限制</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>无法使用 SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>重新发送时回退失败</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 引擎初始化失败</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>登录被拒绝</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP 未找到文件</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP 权限错误</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>远程磁盘已满</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP 非法操作</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP 未知传输 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>远程文件已存在</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP 用户不存在</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>字符转换失败</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>需要字符转换</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 证书文件无效</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>未找到远程文件</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 错误</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 关闭失败</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>套接字未就绪</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL CRL 文件无效</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 颁发者错误</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 失败</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSEQ 错误</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 会话错误</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 文件列表无效</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>分块处理失败</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>无可用连接</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL 固定公钥不匹配</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 证书状态无效</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 流错误</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>API 递归调用</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>认证错误</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3 错误</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 连接错误</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>下载错误</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL 解析错误</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP 无效请求</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP 未授权</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP 禁止访问</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP 未找到文件</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP 禁止访问资源</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP 无法接受</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP 需要代理认证</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP 资源不可用</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP 前提条件失败</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP 请求 URI 过长</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP 服务器内部错误</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP 服务器不支持该请求</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP 网关错误</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP 无法获取服务</translation>
    </message>
    <message>
        <source>The server could not be found. Check your network connection.</source>
        <translation>找不到服务器。请检查网络连接。</translation>
    </message>
    <message>
        <source>Could not connect to the server. Check your network connection.</source>
        <translation>无法连接到服务器。请检查网络连接。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未能及时响应。</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>无法与服务器建立安全连接。</translation>
    </message>
    <message>
        <source>The connection to the server broke off.</source>
        <translation>与服务器的连接已中断。</translation>
    </message>
    <message>
        <source>The file could not be saved. Check the download folder and its free space.</source>
        <translation>无法保存文件。请检查下载文件夹及其可用空间。</translation>
    </message>
    <message>
        <source>The server refused access to this file.</source>
        <translation>服务器拒绝访问此文件。</translation>
    </message>
    <message>
        <source>The file is no longer on the server.</source>
        <translation>该文件已不在服务器上。</translation>
    </message>
    <message>
        <source>The server has a problem. Please try again later.</source>
        <translation>服务器出现问题。请稍后再试。</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>%1 is a sentence on a failed download, %2 its error code.</extracomment>
        <translation>%1（代码 %2）</translation>
    </message>
    <message>
        <source>This address is a picture, not a page with video or music.</source>
        <translation>此地址是一张图片，而不是包含视频或音乐的页面。</translation>
    </message>
    <message>
        <source>This video has no sound, so it cannot be saved as MP3.</source>
        <translation>此视频没有声音，因此无法保存为 MP3。</translation>
    </message>
    <message>
        <source>This page has only sound, no video.</source>
        <translation>此页面只有声音，没有视频。</translation>
    </message>
</context>
<context>
    <name>NetworkLoading</name>
    <message>
        <source>NetworkLoading</source>
        <translation>NetworkLoading</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>暂无文件</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请在&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;首页&lt;/span&gt;搜索关键词或粘贴网址来下载文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;如果找不到已下载的文件，可以在&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;已下载&lt;/span&gt;中查看。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>OpenFailureNotice</name>
    <message>
        <source>No program on this computer could open the file
%1
Install a program for this kind of file, or choose one as the default, and try again.</source>
        <translation>此电脑上没有可以打开该文件的程序
%1
请安装可打开此类文件的程序，或将某个程序设为默认程序，然后重试。</translation>
    </message>
    <message>
        <source>The folder
%1
could not be opened. Install a file manager, or choose one as the default, and try again.</source>
        <translation>无法打开文件夹
%1
请安装文件管理器，或将某个文件管理器设为默认程序，然后重试。</translation>
    </message>
    <message>
        <source>No program on this computer could open the address
%1
Install a web browser, or choose one as the default, and try again.</source>
        <translation>此电脑上没有可以打开该地址的程序
%1
请安装网页浏览器，或将某个浏览器设为默认程序，然后重试。</translation>
    </message>
    <message>
        <source>The file
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>找不到文件
%1
它可能已被移动、重命名或删除。</translation>
    </message>
    <message>
        <source>The folder
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>找不到文件夹
%1
它可能已被移动、重命名或删除。</translation>
    </message>
</context>
<context>
    <name>OpenFrameWebView</name>
    <message>
        <source>OpenFrameWebView</source>
        <translation>OpenFrameWebView</translation>
    </message>
</context>
<context>
    <name>OpenFrameWebViewClose</name>
    <message>
        <source>OpenFrameWebView</source>
        <translation>OpenFrameWebView</translation>
    </message>
</context>
<context>
    <name>ParseWindow</name>
    <message>
        <source>Parse URL</source>
        <translation>解析网址</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>请使用有效的网址</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>请勿重复下载</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>密码长度须为 6-18 个字符。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入您的密码。</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>粘贴提示</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>未检测到有效网址。 </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>复制音乐或视频链接，然后点击“+”粘贴。</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Paste the URL to Download</source>
        <translation>粘贴要下载的网址</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>每行粘贴一个网址，按 Enter 键可添加更多网址。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>下载为</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>自动检测剪贴板中的网址  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>解析网址</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>如果所选质量不可用，将以最接近的可用质量保存文件。</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>无有效网址</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>暂无音乐</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 不支持 M4A 音频</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>列表循环</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Cannot play this file</source>
        <translation>无法播放</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>播放队列</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;关闭&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>播放列表中的歌曲：0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;清空列表&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空列表</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>此视频属于某个播放列表。要显示整个播放列表，还是仅显示此视频？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>仅下载此视频</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>部分链接是播放列表中的单个视频。要下载整个播放列表，还是仅下载该视频？</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;播放&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;删除&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>播放列表中的歌曲：%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCefBuiltinPages</name>
    <message>
        <source>Browsing data cleared.</source>
        <translation>已清除浏览数据。</translation>
    </message>
    <message>
        <source>Clear the cache, cookies and browsing history of the built-in browser? You will be signed out of the sites you use in it.</source>
        <translation>要清除内置浏览器的缓存、Cookie 和浏览记录吗？您将退出在其中登录的网站。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear browsing data</source>
        <translation>清除浏览数据</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>立即清理&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>缓存</translation>
    </message>
</context>
<context>
    <name>QualityName</name>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Question Text?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>反馈问题</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下载失败，请向我们反馈问题。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>反馈将发送给支持团队</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>请详细描述问题（最多 1,000 个字符）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>请写下您的问题（选填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>请留下您的联系邮箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>输入您的邮箱（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>提交成功</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>授权 TikTok 后即可在应用内搜索，并下载</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>收藏、点赞视频和私密内容。</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>只能下载您自己的收藏。</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此内容为私密内容或不可用</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>请授权以解锁年龄限制视频、稍后观看、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>已点赞视频和其他私密内容的下载。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>登录后，请重新搜索以访问该内容。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>无权访问此内容</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>请联系上传者为您开通访问权限，</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>然后即可下载。</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>Files cannot be saved in the folder &quot;%1&quot;. Please choose another folder.</source>
        <translation>无法在文件夹“%1”中保存文件。请选择其他文件夹。</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>按歌曲、歌手、专辑和歌词搜索。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>复制音乐或视频链接，然后点击“%1”进行下载。</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>按用户名、话题标签或与您感兴趣的主题相关的任何词语搜索。</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;%1&quot; to download.</source>
        <translation>复制 TikTok 网址，然后点击“%1”进行下载。</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>搜索您想下载的任何视频。</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;%1&quot; to download.</source>
        <translation>复制视频或音乐链接，然后点击“%1”进行下载。</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;%1&quot; to download.</source>
        <translation>复制视频链接，然后点击“%1”进行下载。</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>搜索您想下载的任何内容。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>下载失败，请重试</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>照片已添加到本地文件夹： </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>请检查您的网络连接</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>Failed to add.</source>
        <translation>添加失败。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>此视频有多种语言版本（音轨），请选择您需要的版本。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>SearchListItemWd</source>
        <translation>SearchListItemWd</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>SearchLoadingWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History List</source>
        <translation>搜索历史列表</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>搜索历史</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请尝试其他关键词，或&lt;span style=&quot;color: %1;&quot;&gt;联系我们 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的网址无效，或不支持该网站。&lt;br/&gt;请输入关键词重试，或&lt;span style=&quot;color: %1;&quot;&gt;联系我们 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>此频道没有视频。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>此用户尚未发布任何视频。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>此用户的点赞视频未公开或为空。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>此用户的收藏为空。</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>部分视频加载失败。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>显示全部 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>没有更多结果了</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>文件已下载。</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>请选择要下载的项目。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>下载话题标签</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次观看</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>登录 TikTok 账户以进行搜索</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下载需要登录来源网站。</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此内容为私密内容或不可用</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>授权 TikTok 后即可在应用内搜索，并下载</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>收藏、点赞和私密视频。</translation>
    </message>
</context>
<context>
    <name>SearchSource</name>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>SearchFilterWd</source>
        <translation>SearchFilterWd</translation>
    </message>
    <message>
        <source>Bulk Download</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>下载频道</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>下载账户</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  个视频</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>免费注册</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>注册即表示您同意我们的使用条款。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>已有账户？登录 &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>注册成功。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>请输入您的姓名。</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation>YouTubeMusic</translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation>Jamendo</translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation>4Shared</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
</context>
<context>
    <name>StartupHelpers</name>
    <message>
        <source>%1 is already running, but it does not respond.</source>
        <translation>%1 已在运行，但没有响应。</translation>
    </message>
    <message>
        <source>Wait a moment and start %1 again. If it still does not open, end the running %1 (for example in the system monitor) and start it again.</source>
        <translation>请稍等片刻后再次启动 %1。如果仍然无法打开，请结束正在运行的 %1（例如在系统监视器中），然后重新启动。</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is a link to another place.</source>
        <translation>%1 无法启动：其数据文件夹是指向其他位置的链接。</translation>
    </message>
    <message>
        <source>Move the folder the link leads to into its place (or delete the link to start with an empty library) and start %1 again.</source>
        <translation>请将链接指向的文件夹移到链接所在位置（或删除链接，以空的媒体库开始），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder belongs to another account or is no folder.</source>
        <translation>%1 无法启动：其数据文件夹属于其他帐户，或不是文件夹。</translation>
    </message>
    <message>
        <source>Move it away (an administrator can) and start %1 again.</source>
        <translation>请将其移走（管理员可以操作），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is open to other accounts, who could change your library there.</source>
        <translation>%1 无法启动：其数据文件夹对其他帐户开放，他们可能会更改您的媒体库。</translation>
    </message>
    <message>
        <source>%1 can make the folder yours alone (no other account may open it) and start now.</source>
        <translation>%1 可以将该文件夹设为仅您可用（其他帐户无法打开），并立即启动。</translation>
    </message>
    <message>
        <source>%1 cannot start: other accounts may change this folder above its data folder and put a folder of theirs in its place:</source>
        <translation>%1 无法启动：其他帐户可以更改其数据文件夹上层的此文件夹，并用自己的文件夹替换它：</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder cannot be made or opened.</source>
        <translation>%1 无法启动：无法创建或打开其数据文件夹。</translation>
    </message>
    <message>
        <source>Check that the disk is writable and has room, and start %1 again.</source>
        <translation>请检查磁盘是否可写且有剩余空间，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Make private and start</source>
        <translation>设为私有并启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>%1 cannot start: its library file is not a file of yours alone (a link, another account&apos;s file, or a file with a second name such as a hard-link backup makes).</source>
        <translation>%1 无法启动：其媒体库文件不是仅属于您的文件（链接、其他帐户的文件，或有第二个名称的文件，例如硬链接备份所产生的）。</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot open its library file.</source>
        <translation>%1 无法启动：无法打开其媒体库文件。</translation>
    </message>
    <message>
        <source>Put a copy of the file in its place (or move it away to start with an empty library) and start %1 again.</source>
        <translation>请在原位置放一份该文件的副本（或将其移走，以空的媒体库开始），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>That folder belongs to another account: have an administrator make it yours and start %1 again.</source>
        <translation>该文件夹属于其他账户：请让管理员把它改为归你所有，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Take the write right from that folder&apos;s group (for example with &quot;chmod g-w&quot;) and start %1 again.</source>
        <translation>请去掉该文件夹所属组的写入权限（例如用“chmod g-w”），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Have an administrator check that folder&apos;s access list (for example with &quot;getfacl&quot;) and start %1 again.</source>
        <translation>请让管理员检查该文件夹的访问控制列表（例如用“getfacl”），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Take the write right of other accounts and groups out of that folder&apos;s access list (for example with &quot;setfacl -b&quot;) and start %1 again.</source>
        <translation>请从该文件夹的访问控制列表中去掉其他账户和组的写入权限（例如用“setfacl -b”），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Take the write right on that folder from every other account (for example with &quot;chmod o-w&quot;) and start %1 again.</source>
        <translation>请去掉其他所有账户对该文件夹的写入权限（例如用“chmod o-w”），然后重新启动 %1。</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot read the access list of this folder above its data folder, so other accounts may be able to put a folder of theirs in its place:</source>
        <translation>%1 无法启动：无法读取其数据文件夹上层这个文件夹的访问控制列表，其他账户可能会用自己的文件夹替换它：</translation>
    </message>
    <message>
        <source>Another program keeps %1&apos;s library file locked. Changes waiting to be written: %2. The file:</source>
        <translation>另一个程序锁定了 %1 的媒体库文件。等待写入的更改：%2 项。文件：</translation>
    </message>
    <message>
        <source>Close the program that has the file open (a database viewer left in a transaction does this). %1 writes the changes as soon as it lets go, and keeps them until then, over a quit too.</source>
        <translation>请关闭打开该文件的程序（停留在事务中的数据库查看器会导致这种情况）。该程序一释放文件，%1 就会写入这些更改；在此之前会保留它们，即使退出也不会丢失。</translation>
    </message>
    <message>
        <source>%1 could not write all its changes to its library file before quitting (%2 left): another program keeps it locked.</source>
        <translation>%1 在退出前未能将所有更改写入其媒体库文件（剩余 %2 项）：另一个程序锁定了该文件。</translation>
    </message>
    <message>
        <source>They could not be kept either, and are lost. Close the program that has the file open before you start %1 again.</source>
        <translation>这些更改也无法保留，已经丢失。请先关闭打开该文件的程序，然后再启动 %1。</translation>
    </message>
    <message>
        <source>They are kept and written at the next start. Close the program that has the file open before you start %1 again.</source>
        <translation>这些更改已保留，将在下次启动时写入。请先关闭打开该文件的程序，然后再启动 %1。</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>StdMessageBox</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>要结束直播下载吗？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;打开新标签页&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>所有网站</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Search or Paste URL</source>
        <translation>搜索或粘贴网址</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;粘贴网址&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;账户&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;帮助&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;菜单&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;最小化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;最大化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;关闭&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate?</source>
        <translation>您能帮我们翻译吗？</translation>
    </message>
    <message>
        <source>Thank you for your interest.</source>
        <translation>感谢您的关注。</translation>
    </message>
    <message>
        <source>We would be happy to see it in your language.</source>
        <translation>我们很乐意看到它推出您所用语言的版本。</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>如何加入我们？</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. 发送邮件给我们的支持团队，获取界面文案。
2. 完成翻译后发回给我们。</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>您能帮我们翻译 %1 吗？</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>感谢您对 %1 的关注。我们一直致力于让软件尽可能易于使用，让不说英语的人也能使用。</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>能拥有一个乐于帮助他人理解软件的译者社区，我们深感荣幸。我们很乐意看到 %1 推出您所用语言的版本。</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>当前已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新版本 %1 已发布。要立即更新吗？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>请重试，或从我们的网站手动下载更新。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>您使用的是旧版本，请立即更新以继续使用。只需片刻即可完成。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>退出将关闭 %1 并停止更新。
确定要退出吗？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>当前已是最新版本 %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>无法以管理员权限启动安装程序。请点击“安装”重试。</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>后台运行</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>无法验证更新，因此未安装。请点击“重试”重新下载，或从我们的网站下载。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>可用的更新将自动下载并安装，您也可以从我们的网站手动下载更新。</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>无法以管理员权限启动安装程序。请点击“安装”重试。</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>无法验证更新，因此未安装。请点击“重试”重新下载，或从我们的网站下载。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>可用的更新将自动下载并安装，您也可以从我们的网站手动下载更新。</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>退出将关闭 %1 并停止更新。
确定要退出吗？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>VelkoraMainTitleWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;帮助&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;菜单&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;最小化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;还原&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;最大化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;关闭&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>VelkoraMainWindow</name>
    <message>
        <source>ToolMainWindow</source>
        <translation>ToolMainWindow</translation>
    </message>
</context>
<context>
    <name>VideoMoreWd</name>
    <message>
        <source>VideoMoreWd</source>
        <translation>VideoMoreWd</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>查看来源链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>VideoOperateWd</name>
    <message>
        <source>VideoOperateWd</source>
        <translation>VideoOperateWd</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;More operations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;更多操作&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Play&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;播放&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>更多操作</translation>
    </message>
</context>
<context>
    <name>VideoWd</name>
    <message>
        <source>VideoWd</source>
        <translation>VideoWd</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Password is required to access private videos. The 
password is only used to request an access token.</source>
        <translation>访问私密视频需要输入密码。
密码仅用于请求访问令牌。</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>您输入的密码不正确，请重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo 密码</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>请输入密码。</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>WebParseWd</source>
        <translation>WebParseWd</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>104M views - 2 years ago</source>
        <translation>104M 次观看 - 2 年前</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次观看</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;正在下载。&lt;br/&gt;确定要退出吗？部分文件可能会下载失败或无法获取数据。&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>Close Tip Dialog</source>
        <translation>关闭提示</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>关闭窗口时：</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>磁盘空间不足。继续操作可能导致程序崩溃或下载失败。要更改下载路径吗？</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Disk Full Dialog</source>
        <translation>磁盘空间不足</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>一键下载</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>部分视频可能没有您所选的质量。此时将以最接近设置的质量下载。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>选择要下载的字幕语言（如有）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>选择要下载的音频语言（如有）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大同时下载数</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 下载提示：提高并发数可提升速度，但可能导致 IP 被暂时封禁。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>跳过播放列表和搜索结果中的重复项</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>批量下载时跳过已下载的文件</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>启动应用时继续未完成的下载</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>下载歌词</translation>
    </message>
    <message>
        <source>Lrc</source>
        <translation>Lrc</translation>
    </message>
    <message>
        <source>Txt</source>
        <translation>Txt</translation>
    </message>
    <message>
        <source>Srt</source>
        <translation>Srt</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>将歌词保存为本地文件</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>将歌词保存到 ID3 标签（USLT 格式）</translation>
    </message>
</context>
<context>
    <name>downloaded_main_wd</name>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
</context>
<context>
    <name>filterItemBtnClass</name>
    <message>
        <source>filterItemBtn</source>
        <translation>filterItemBtn</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>filterWd</source>
        <translation>filterWd</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>特性</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>下载位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>在不删除已下载文件的情况下节省磁盘空间。</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>开机时自动运行</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>在程序内隐藏成人网站</translation>
    </message>
</context>
<context>
    <name>image_buttonClass</name>
    <message>
        <source>image_button</source>
        <translation>image_button</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
</context>
<context>
    <name>image_wdClass</name>
    <message>
        <source>image_wd</source>
        <translation>image_wd</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>notification_sttting</source>
        <translation>notification_sttting</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>下载完成时显示通知</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>关闭程序时最小化到系统托盘</translation>
    </message>
</context>
<context>
    <name>olvetra_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>添加到转换器</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>添加到压缩器</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>添加到剪辑器</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>添加到合并器</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Downloader</source>
        <translation>下载器</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>在此粘贴视频网址。</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>下载字幕（如有）</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>搜索和下载时隐藏成人视频缩略图</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>保存位置： </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>parse_url_guidClass</name>
    <message>
        <source>parse_url_guid</source>
        <translation>parse_url_guid</translation>
    </message>
    <message>
        <source>Click to paste URL(s)</source>
        <translation>点击粘贴网址</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>请描述您遇到的问题并附上截图，以便我们帮助您解决。</translation>
    </message>
</context>
<context>
    <name>repair_dialogClass</name>
    <message>
        <source>repair_dialog</source>
        <translation>repair_dialog</translation>
    </message>
    <message>
        <source>🛠️fixing youtube downloads</source>
        <translation>🛠️正在修复 YouTube 下载</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>由于 YouTube 平台近期发生变化，YouTube 下载暂时不可用。
我们正在紧急更新系统，以尽快恢复此功能。感谢您的耐心等待。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>请登录您的 YouTube 账户后重试。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
</TS>
