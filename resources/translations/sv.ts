<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Uppdaterad: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sök efter uppdateringar &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Officiell webbplats för %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Läs mer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 finns för Windows och macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Läs mer &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialogSupport</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Aktivera ditt konto</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Ange ett lösenord för din registrerade e-postadress för att aktivera kontot.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste vara 6–18 tecken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Lösenordet har angetts.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klicka här för att välja flera objekt att ladda ner.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Välj för att ladda ner</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Lär dig hur du laddar ner direkt med webbläsaren.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Ladda ner Hi-Res-ljud eller HD-video här.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Delningslänken har kopierats.</translation>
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
        <translation>104M views - 2 years ago</translation>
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
        <translation>104M views - 2 years ago</translation>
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
        <translation>Valda</translation>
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
        <translation> visningar - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Sparplats:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Hoppa över nedladdade</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Ändra standardlösenord</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Du är inloggad med standardlösenordet.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Byt det för att skydda ditt konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Lösenordet måste vara 6–18 tecken</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen har sparats.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Lösenordet matchar inte det föregående.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Ändra e-postadress</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Du kan bara ändra e-postadress en gång i 
månaden. Lösenordet krävs för verifiering.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Nuvarande e-post</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Ny e-post</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-postadressen är inte registrerad.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste vara 6–18 tecken.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Din e-postadress har ändrats.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Ange ditt nuvarande lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Minst 6 tecken</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Bekräfta nytt lösenord</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har ändrats.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Lösenordet matchar inte det föregående.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Avsluta</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Filen har laddats ner.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klicka för att visa &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Hög intensitet kan öka nedladdningsprestandan men kan också leda till att YouTube tillfälligt spärrar din IP-adress.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>För YouTube-nedladdning: Om du laddar ner för många videor på kort tid kan YouTube tillfälligt spärra din IP-adress. Vi rekommenderar att du begränsar antalet nedladdningar (t.ex. under 500 per dag) och sänker antalet samtidiga nedladdningar (t.ex. 3 eller färre).</translation>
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
        <translation>Alla</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A tab&apos;s count while its page is searched: matches of all items.</extracomment>
        <translation>%1 av %2</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Rätta MP3-taggar automatiskt↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Hitta låttexter↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Filen finns inte</translation>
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
        <translation>Hitta lokala filer</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Öppna länk i webbläsaren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Avsluta nedladdning</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Väntar i kö</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konverterar musik</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Sammanfogar video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Det här är en privat video.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Ingen åtkomst till innehållet.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>Download as MP3</source>
        <translation>Ladda ner som MP3</translation>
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
        <translation>Laddar ner (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max nedladdningar:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Starta alla</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Öka hastigheten</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>För YouTube-nedladdning: Hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-spärr</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Väntar i kö</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konverterar musik …</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Sammanfogar video …</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 uppgift</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 uppgifter</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 uppgifter</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 uppgifter</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 uppgifter</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 uppgifter</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Ändringen har sparats.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Din nuvarande nedladdningsplats är</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Du kan ändra den under Inställningar.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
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
        <translation>Längd</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Under 4 minuter</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minuter</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Över 20 minuter</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Den här veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>I år</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Glömt lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande så att du kan återställa ditt lösenord.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Ange din registrerade e-postadress</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Tillbaka till inloggning</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Kontrollera din inkorg eller skräppost för att återställa lösenordet.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Ingen fara. Vi skickar ett e-postmeddelande så att
du kan återställa ditt lösenord.</translation>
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
        <translation>Du är nu i helskärmsläge. Tryck på ESC för att avsluta!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>The startup setting could not be changed.</source>
        <translation>Inställningen för autostart kunde inte ändras.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache rensat.</translation>
    </message>
    <message>
        <source>%1 MB %2, %3</source>
        <extracomment>%1 the cache size, %2 the words &quot;of cache&quot;, %3 the &quot;clear now&gt;&quot; link</extracomment>
        <translation>%1 MB %2, %3</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök efter användarnamn, hashtagg eller valfritt ord om ämnet som intresserar dig.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Sök på nyckelord eller klistra in URL:er. Klicka sedan på sökknappen.</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Skriv låtar, artister, album eller låttexter. Klicka sedan på sökknappen.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på knappen &quot;MP3&quot; eller &quot;MP4&quot; för att ladda ner direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Tips 1. Klicka på knappen &quot;MP4&quot; eller &quot;MP3&quot; för att ladda ner direkt enligt dina inställningar.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tips 2. Klicka på knappen &quot;Ladda ner&quot; för att välja format och kvalitet och ladda ner.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Så laddar du ner</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ner?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, jag förstår.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klicka på &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; för att ladda ner med ett enda klick. Ditt nuvarande format och din kvalitet är %1 och %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hur laddar jag ner från webbplatser som stöds?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Gå till webbplatsen som intresserar dig.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Spela upp videon eller ljudet som du vill ladda ner.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klicka på nedladdningsknappen och välj sedan format och kvalitet.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>How to download from sites</source>
        <translation>Ladda ner från webbplatser</translation>
    </message>
</context>
<context>
    <name>InstallerForm</name>
    <message>
        <source>This copy of %1 was not installed by the system administrator, so it cannot start the update itself. The verified installer has been saved here:</source>
        <translation>Den här kopian av %1 installerades inte av systemadministratören och kan därför inte starta uppdateringen själv. Det verifierade installationsprogrammet har sparats här:</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because accounts other than the system administrator can change %2. The verified installer has been saved here:</source>
        <translation>%1 kan inte starta uppdateringen med administratörsbehörighet, eftersom andra konton än systemadministratören kan ändra %2. Det verifierade installationsprogrammet har sparats här:</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because its update helper is missing or damaged. The verified installer has been saved here:</source>
        <translation>%1 kan inte starta uppdateringen med administratörsbehörighet, eftersom dess uppdateringshjälpare saknas eller är skadad. Det verifierade installationsprogrammet har sparats här:</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>Original Audio</source>
        <translation>Originalljud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Låten finns redan i din spellista.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Inga träffar för </translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Vill du verkligen ta bort listan?</translation>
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
        <translation>Läser in</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>E-postadressen är inte registrerad.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste vara 6–18 tecken.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kom ihåg lösenord</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Glömt lösenordet &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Ny här? Registrera dig  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Du är inloggad</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggningen misslyckades.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkter</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Ta bort vattenstämpel</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedladdat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Har du frågor? Gå till &lt;span style=&quot;text-decoration: underline;&quot;&gt;Hjälpcenter&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Ändra filplats</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Gå till webbplatsen som intresserar dig.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Spela upp videon eller musiken du vill ladda ned.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Spela upp videon du vill ladda ned.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Spela upp musiken eller videon du vill ladda ned.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klicka på Ladda ned och välj kvalitet.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Hjälpcenter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Så laddar du ner&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Knappen Snabbnedladdning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klicka här för att ladda ner musik &amp; video</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Auktorisera TikTok för att låsa upp nedladdning av favoriter, gillade och privata videor.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Auktorisera YouTube för att låsa upp nedladdning av åldersbegränsade videor, Titta senare, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Inget att analysera. Spela upp videor eller ljudfiler först.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Get a quick start guide</source>
        <translation>Visa snabbstartsguiden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hur laddar jag ner?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Sök på nyckelord eller klistra in en URL här</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populära webbplatser</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Visa alla&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Bläddra på YouTube</translation>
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
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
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
        <translation>Spela musik</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Lägg till i spellista</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visa källänk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spela upp&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;More operations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fler åtgärder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Fler åtgärder</translation>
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
        <translation>Spela alla</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Hitta lokala filer</translation>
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
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Kontrollera din nätverksanslutning.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Försök igen</translation>
    </message>
    <message>
        <source>Nothing to Show</source>
        <translation>Inget att visa</translation>
    </message>
    <message>
        <source>The page answered with nothing.
Please try again later.</source>
        <translation>Sidan svarade utan innehåll.
Försök igen senare.</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>OKÄND</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOKOLLET STÖDS INTE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIERING MISSLYCKADES</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>FELAKTIG URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>INTE INBYGGT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXYN HITTADES INTE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>VÄRDEN HITTADES INTE</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KUNDE INTE ANSLUTA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>OGILTIGT SERVERSVAR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>FJÄRRÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>OGILTIGT FTP-PASS-SVAR</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP-ACCEPT TIDSGRÄNS</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>OGILTIGT FTP-PASV-SVAR</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>OGILTIGT FTP-227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-VÄRD KAN INTE HÄMTAS</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-TYP KAN INTE ANGES</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>OFULLSTÄNDIG FIL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-FIL KAN INTE HÄMTAS</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>FÖRÅLDRAD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FEL</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP RETURNERADE FEL</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SKRIVFEL</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>FÖRÅLDRAD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPPLADDNINGEN MISSLYCKADES</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LÄSFEL</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>SLUT PÅ MINNE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIDSGRÄNSEN ÖVERSKREDS</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>FÖRÅLDRAD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT MISSLYCKADES</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-REST KAN INTE ANVÄNDAS</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>FÖRÅLDRAD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>INTERVALLFEL</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-FEL</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NEDLADDNINGEN KAN INTE ÅTERUPPTAS</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>FILEN KAN INTE LÄSAS</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-BINDNING MISSLYCKADES</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SÖKNING MISSLYCKADES</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>FÖRÅLDRAD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTIONEN HITTADES INTE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AVBRUTEN AV CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>OGILTIGT FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>FÖRÅLDRAD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>GRÄNSSNITTSFEL</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>FÖRÅLDRAD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>FÖR MÅNGA OMDIRIGERINGAR</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OKÄNT ALTERNATIV</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET-ALTERNATIVSYNTAX</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>FÖRÅLDRAD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>FÖRÅLDRAD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>INGET SVAR</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-MOTORN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-MOTORN KAN INTE ANGES</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SÄNDNINGSFEL</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>MOTTAGNINGSFEL</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>FÖRÅLDRAD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL-CERTIFIKATPROBLEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-CHIFFERFEL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>MOTPARTEN KUNDE INTE VERIFIERAS</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>OGILTIG INNEHÅLLSKODNING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>OGILTIG LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>FILSTORLEKEN ÖVERSKREDS</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL KUNDE INTE ANVÄNDAS</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ÅTERSPOLNING VID SÄNDNING MISSLYCKADES</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-MOTORN KUNDE INTE INITIERAS</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INLOGGNING NEKAD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: HITTADES INTE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BEHÖRIGHET SAKNAS</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>FJÄRRDISKEN ÄR FULL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: OGILTIG ÅTGÄRD</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: OKÄNT ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>FJÄRRFILEN FINNS REDAN</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ANVÄNDAREN FINNS INTE</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>KONVERTERING MISSLYCKADES</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>KONVERTERING KRÄVS</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>OGILTIG SSL-CA-CERTIFIKATFIL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FJÄRRFILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEL</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL-AVSLUTNING MISSLYCKADES</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKETEN ÄR INTE REDO</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>OGILTIG SSL-CRL-FIL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-UTFÄRDARFEL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET MISSLYCKADES</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP-CSEQ-FEL</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SESSIONSFEL</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>OGILTIG FTP-FILLISTA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>DATABLOCK MISSLYCKADES</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>INGEN ANSLUTNING TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL-NYCKELN STÄMMER INTE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>OGILTIG SSL-CERTIFIKATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STRÖMFEL</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURSIVT API-ANROP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTENTISERINGSFEL</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-ANSLUTNINGSFEL</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FEL VID ÖPPNING AV FIL</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNT FEL</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>NEDLADDNINGSFEL</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FEL VID ANALYS AV URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: OGILTIG BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: EJ BEHÖRIG</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP-ÅTKOMST NEKAD</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP-FILEN HITTADES INTE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: ÅTKOMST FÖRBJUDEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: INTE GODTAGBART</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXYAUTENTISERING KRÄVS</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: INTE LÄNGRE TILLGÄNGLIG</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: FÖRVILLKOR UPPFYLLS INTE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: BEGÄRANS URI ÄR FÖR LÅNG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNT SERVERFEL</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVERN STÖDER INTE BEGÄRAN</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFEL</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: TJÄNSTEN ÄR OTILLGÄNGLIG</translation>
    </message>
    <message>
        <source>The server could not be found. Check your network connection.</source>
        <translation>Servern hittades inte. Kontrollera din nätverksanslutning.</translation>
    </message>
    <message>
        <source>Could not connect to the server. Check your network connection.</source>
        <translation>Det gick inte att ansluta till servern. Kontrollera din nätverksanslutning.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Servern svarade inte i tid.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Det gick inte att upprätta en säker anslutning till servern.</translation>
    </message>
    <message>
        <source>The connection to the server broke off.</source>
        <translation>Anslutningen till servern bröts.</translation>
    </message>
    <message>
        <source>The file could not be saved. Check the download folder and its free space.</source>
        <translation>Filen kunde inte sparas. Kontrollera nedladdningsmappen och dess lediga utrymme.</translation>
    </message>
    <message>
        <source>The server refused access to this file.</source>
        <translation>Servern nekade åtkomst till den här filen.</translation>
    </message>
    <message>
        <source>The file is no longer on the server.</source>
        <translation>Filen finns inte längre på servern.</translation>
    </message>
    <message>
        <source>The server has a problem. Please try again later.</source>
        <translation>Servern har ett problem. Försök igen senare.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Nedladdningen misslyckades.</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>%1 is a sentence on a failed download, %2 its error code.</extracomment>
        <translation>%1 (kod %2)</translation>
    </message>
    <message>
        <source>This address is a picture, not a page with video or music.</source>
        <translation>Den här adressen är en bild, inte en sida med video eller musik.</translation>
    </message>
    <message>
        <source>This video has no sound, so it cannot be saved as MP3.</source>
        <translation>Den här videon har inget ljud och kan därför inte sparas som MP3.</translation>
    </message>
    <message>
        <source>This page has only sound, no video.</source>
        <translation>Den här sidan har bara ljud, ingen video.</translation>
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
        <translation>Inga filer ännu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sök på nyckelord eller klistra in en URL från &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; för att ladda ner filer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Om du inte hittar den nedladdade filen kan du titta under &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Nedladdat&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>OpenFailureNotice</name>
    <message>
        <source>No program on this computer could open the file
%1
Install a program for this kind of file, or choose one as the default, and try again.</source>
        <translation>Inget program på den här datorn kunde öppna filen
%1
Installera ett program för den här typen av fil eller välj ett som standard och försök igen.</translation>
    </message>
    <message>
        <source>The folder
%1
could not be opened. Install a file manager, or choose one as the default, and try again.</source>
        <translation>Mappen
%1
kunde inte öppnas. Installera en filhanterare eller välj en som standard och försök igen.</translation>
    </message>
    <message>
        <source>No program on this computer could open the address
%1
Install a web browser, or choose one as the default, and try again.</source>
        <translation>Inget program på den här datorn kunde öppna adressen
%1
Installera en webbläsare eller välj en som standard och försök igen.</translation>
    </message>
    <message>
        <source>The file
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Filen
%1
hittades inte. Den kan ha flyttats, bytt namn eller tagits bort.</translation>
    </message>
    <message>
        <source>The folder
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Mappen
%1
hittades inte. Den kan ha flyttats, bytt namn eller tagits bort.</translation>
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
        <translation>Analysera URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Använd en giltig URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Ladda inte ner flera gånger</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Lösenordet måste vara 6–18 tecken.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Ange ditt lösenord.</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tips om att klistra in</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Uppfattat</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Ingen giltig URL hittades. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på &quot;+&quot; för att klistra in.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Klistra in URL att ladda ner</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Klistra in en URL per rad. Tryck på Enter för att lägga till fler.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Ladda ner som</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Filplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Identifiera URL i urklipp automatiskt  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analysera URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Om den valda kvaliteten inte finns sparas filerna i den närmaste tillgängliga kvaliteten.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Ingen giltig URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Välj sparplats</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Ingen musik</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-ljud stöds inte på %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Upprepa alla</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Upprepa en</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Cannot play this file</source>
        <translation>Kan inte spelas upp</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Spelkö</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>Låtar i spellistan: 0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Töm listan&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Töm listan</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Den här videon ingår i en spellista. Vill du visa hela spellistan eller bara klippet?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ner spellista</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Ladda ner klipp</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Vissa länkar är enskilda videor i en spellista. Vill du ladda ner hela spellistan eller bara klippet?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Spela upp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ta bort&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>Låtar i spellistan: %n</numerusform>
            <numerusform>Låtar i spellistan: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCefBuiltinPages</name>
    <message>
        <source>Browsing data cleared.</source>
        <translation>Webbdata rensade.</translation>
    </message>
    <message>
        <source>Clear the cache, cookies and browsing history of the built-in browser? You will be signed out of the sites you use in it.</source>
        <translation>Rensa cacheminne, cookies och historik i den inbyggda webbläsaren? Du loggas ut från de webbplatser du använder i den.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear browsing data</source>
        <translation>Rensa webbdata</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>rensa nu&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>cache</translation>
    </message>
</context>
<context>
    <name>QualityName</name>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Frågetext?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Om nedladdningen misslyckas kan du rapportera problemet till oss. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Rapporten skickas till vårt supportteam</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beskriv problemet utförligt (max 1&#xa0;000 tecken)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Skriv din fråga (valfritt)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Ange din e-postadress så att vi kan kontakta dig</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ange din e-postadress (obligatoriskt)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-postadressen får inte vara tom.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Nätverksfel. Försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Rapporten har skickats</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp nedladdning</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>av favoriter, gillade videor och privat innehåll.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Du kan bara ladda ner dina egna favoriter.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Innehållet är privat eller otillgängligt</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Auktorisera för att låsa upp nedladdning av åldersbegränsade</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>videor, Titta senare, gillade videor och annat privat innehåll.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Sök igen efter inloggningen för att komma åt innehållet.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Ingen åtkomst till innehållet</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Be den som laddade upp innehållet att ge dig åtkomst,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>sedan kan du ladda ner det.</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>Files cannot be saved in the folder &quot;%1&quot;. Please choose another folder.</source>
        <translation>Filer kan inte sparas i mappen ”%1”. Välj en annan mapp.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Sök efter låt, artist, album eller låttext.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopiera en musik- eller videolänk och klicka på &quot;%1&quot; för att ladda ner.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Sök efter användarnamn, hashtagg eller valfritt ord om ämnet som intresserar dig.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;%1&quot; to download.</source>
        <translation>Kopiera en TikTok-URL och klicka på &quot;%1&quot; för att ladda ner.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Sök efter valfri video som du vill ladda ner.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;%1&quot; to download.</source>
        <translation>Kopiera en video- eller musiklänk och klicka på &quot;%1&quot; för att ladda ner.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopiera en videolänk och klicka på &quot;%1&quot; för att ladda ner.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Sök efter valfritt innehåll som du vill ladda ner.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Nedladdningen misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Fotot har lagts till i lokal mapp: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Kontrollera din nätverksanslutning</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>Failed to add.</source>
        <translation>Det gick inte att lägga till.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Videon finns i flera språkversioner (ljudspår). Välj den du föredrar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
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
        <translation>Försök igen</translation>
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
        <translation>Sökhistorik</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Sökhistorik</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prova andra sökord eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett en ogiltig URL eller så stöds inte webbplatsen. &lt;br/&gt;Skriv några ord och försök igen eller &lt;span style=&quot;color: %1;&quot;&gt;kontakta oss &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Inga resultat hittades</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Kanalen har inga videor.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Användaren har inte publicerat några videor.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Användarens gillade videor är privata eller saknas.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Användaren har inga favoriter.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Valda</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Vissa videor kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Visa alla &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Inga fler resultat</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Filerna har redan laddats ner.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Välj för att ladda ner.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Ladda ner hashtagg</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ner spellista</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Logga in på ditt TikTok-konto för att söka</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Nedladdningen kräver inloggning på källwebbplatsen.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Innehållet är privat eller otillgängligt</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Auktorisera TikTok för att aktivera sökning i appen och låsa upp nedladdning</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>av favoriter, gillade och privata videor.</translation>
    </message>
</context>
<context>
    <name>SearchSource</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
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
        <translation>Filter</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Massnedladdning</translation>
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
        <translation>Massnedladdning</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Ladda ner spellista</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Ladda ner kanal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Ladda ner konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  videor</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Registrera dig gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Genom att registrera dig godkänner du våra användarvillkor.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Har du redan ett konto? Logga in &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registreringen är klar.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Ange ditt namn.</translation>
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
        <translation>%1 körs redan men svarar inte.</translation>
    </message>
    <message>
        <source>Wait a moment and start %1 again. If it still does not open, end the running %1 (for example in the system monitor) and start it again.</source>
        <translation>Vänta en stund och starta %1 igen. Om det fortfarande inte öppnas, avsluta det körande %1 (till exempel i systemövervakaren) och starta det igen.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is a link to another place.</source>
        <translation>%1 kan inte starta: dess datamapp är en länk till en annan plats.</translation>
    </message>
    <message>
        <source>Move the folder the link leads to into its place (or delete the link to start with an empty library) and start %1 again.</source>
        <translation>Flytta mappen som länken leder till till dess plats (eller ta bort länken för att börja med ett tomt bibliotek) och starta %1 igen.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder belongs to another account or is no folder.</source>
        <translation>%1 kan inte starta: dess datamapp tillhör ett annat konto eller är ingen mapp.</translation>
    </message>
    <message>
        <source>Move it away (an administrator can) and start %1 again.</source>
        <translation>Flytta undan den (en administratör kan göra det) och starta %1 igen.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is open to other accounts, who could change your library there.</source>
        <translation>%1 kan inte starta: dess datamapp är öppen för andra konton, som kan ändra ditt bibliotek där.</translation>
    </message>
    <message>
        <source>%1 can make the folder yours alone (no other account may open it) and start now.</source>
        <translation>%1 kan göra mappen till din ensam (inget annat konto kan öppna den) och starta nu.</translation>
    </message>
    <message>
        <source>%1 cannot start: other accounts may change this folder above its data folder and put a folder of theirs in its place:</source>
        <translation>%1 kan inte starta: andra konton kan ändra den här mappen ovanför dess datamapp och sätta en egen mapp i dess ställe:</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder cannot be made or opened.</source>
        <translation>%1 kan inte starta: dess datamapp kan inte skapas eller öppnas.</translation>
    </message>
    <message>
        <source>Check that the disk is writable and has room, and start %1 again.</source>
        <translation>Kontrollera att disken är skrivbar och har utrymme, och starta %1 igen.</translation>
    </message>
    <message>
        <source>Make private and start</source>
        <translation>Gör privat och starta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>%1 cannot start: its library file is not a file of yours alone (a link, another account&apos;s file, or a file with a second name such as a hard-link backup makes).</source>
        <translation>%1 kan inte starta: dess biblioteksfil är inte din ensam (en länk, ett annat kontos fil eller en fil med ett andra namn, som en säkerhetskopia med hårda länkar skapar).</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot open its library file.</source>
        <translation>%1 kan inte starta: det kan inte öppna sin biblioteksfil.</translation>
    </message>
    <message>
        <source>Put a copy of the file in its place (or move it away to start with an empty library) and start %1 again.</source>
        <translation>Lägg en kopia av filen på dess plats (eller flytta undan den för att börja med ett tomt bibliotek) och starta %1 igen.</translation>
    </message>
    <message>
        <source>That folder belongs to another account: have an administrator make it yours and start %1 again.</source>
        <translation>Den mappen tillhör ett annat konto: be en administratör göra den till din och starta %1 igen.</translation>
    </message>
    <message>
        <source>Take the write right from that folder&apos;s group (for example with &quot;chmod g-w&quot;) and start %1 again.</source>
        <translation>Ta bort skrivrätten för mappens grupp (till exempel med ”chmod g-w”) och starta %1 igen.</translation>
    </message>
    <message>
        <source>Have an administrator check that folder&apos;s access list (for example with &quot;getfacl&quot;) and start %1 again.</source>
        <translation>Be en administratör kontrollera mappens åtkomstlista (till exempel med ”getfacl”) och starta %1 igen.</translation>
    </message>
    <message>
        <source>Take the write right of other accounts and groups out of that folder&apos;s access list (for example with &quot;setfacl -b&quot;) and start %1 again.</source>
        <translation>Ta bort andra kontons och gruppers skrivrätt ur mappens åtkomstlista (till exempel med ”setfacl -b”) och starta %1 igen.</translation>
    </message>
    <message>
        <source>Take the write right on that folder from every other account (for example with &quot;chmod o-w&quot;) and start %1 again.</source>
        <translation>Ta bort skrivrätten till mappen för alla andra konton (till exempel med ”chmod o-w”) och starta %1 igen.</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot read the access list of this folder above its data folder, so other accounts may be able to put a folder of theirs in its place:</source>
        <translation>%1 kan inte starta: det kan inte läsa åtkomstlistan för den här mappen ovanför sin datamapp, så andra konton kan kanske lägga en egen mapp i dess ställe:</translation>
    </message>
    <message>
        <source>Another program keeps %1&apos;s library file locked. Changes waiting to be written: %2. The file:</source>
        <translation>Ett annat program håller biblioteksfilen för %1 låst. Ändringar som väntar på att skrivas: %2. Filen:</translation>
    </message>
    <message>
        <source>Close the program that has the file open (a database viewer left in a transaction does this). %1 writes the changes as soon as it lets go, and keeps them until then, over a quit too.</source>
        <translation>Stäng programmet som har filen öppen (en databasvisare som lämnats mitt i en transaktion gör så). %1 skriver ändringarna så snart filen släpps och behåller dem till dess, även om det avslutas.</translation>
    </message>
    <message>
        <source>%1 could not write all its changes to its library file before quitting (%2 left): another program keeps it locked.</source>
        <translation>%1 kunde inte skriva alla sina ändringar till sin biblioteksfil innan det avslutades (%2 kvar): ett annat program håller den låst.</translation>
    </message>
    <message>
        <source>They could not be kept either, and are lost. Close the program that has the file open before you start %1 again.</source>
        <translation>De kunde inte heller behållas och har gått förlorade. Stäng programmet som har filen öppen innan du startar %1 igen.</translation>
    </message>
    <message>
        <source>They are kept and written at the next start. Close the program that has the file open before you start %1 again.</source>
        <translation>De behålls och skrivs vid nästa start. Stäng programmet som har filen öppen innan du startar %1 igen.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Avsluta nedladdningen av livesändningen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Påminn mig inte igen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Öppna en ny flik&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alla webbplatser</translation>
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
        <translation>Sök eller klistra in URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Klistra in URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hjälp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate?</source>
        <translation>Vill du hjälpa oss att översätta?</translation>
    </message>
    <message>
        <source>Thank you for your interest.</source>
        <translation>Tack för ditt intresse.</translation>
    </message>
    <message>
        <source>We would be happy to see it in your language.</source>
        <translation>Vi vill gärna se den på ditt språk.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Hur gör jag för att delta?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Skicka e-post till vår support för att få gränssnittstexterna.
2. Översätt dem och skicka tillbaka till oss.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Skicka e-post</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Vill du hjälpa oss att översätta %1?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Tack för ditt intresse för %1. Vårt mål är att göra vår programvara så tillgänglig som möjligt, så att även de som inte talar engelska kan använda den.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>Det är en ära att ha en gemenskap av översättare som gärna hjälper andra att förstå den. Vi vill gärna se %1 på ditt språk.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>En ny version %1 finns tillgänglig. Vill du uppdatera nu?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Försök igen, eller ladda ner uppdateringar manuellt från vår webbplats.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ner &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Du använder en föråldrad version. Uppdatera nu för att fortsätta. Det tar bara en liten stund.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Du har den senaste versionen %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Installationsprogrammet kunde inte startas med administratörsbehörighet. Klicka på &quot;Installera&quot; för att försöka igen.</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Kör i bakgrunden</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>Uppdateringen kunde inte verifieras och installerades därför inte. Klicka på &quot;Försök igen&quot; för att ladda ner den på nytt, eller ladda ner den från vår webbplats.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ner uppdatering</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ner &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Tillgängliga uppdateringar laddas ner och installeras automatiskt. Du kan också ladda ner uppdateringar manuellt från vår webbplats.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Installationsprogrammet kunde inte startas med administratörsbehörighet. Klicka på &quot;Installera&quot; för att försöka igen.</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>Uppdateringen kunde inte verifieras och installerades därför inte. Klicka på &quot;Försök igen&quot; för att ladda ner den på nytt, eller ladda ner den från vår webbplats.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Laddar ner uppdatering</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klicka här för att ladda ner &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Tillgängliga uppdateringar laddas ner och installeras automatiskt. Du kan också ladda ner uppdateringar manuellt från vår webbplats.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Om du avslutar stängs %1 och uppdateringen avbryts. 
Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Uppdateringen misslyckades</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hjälp&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Meny&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Återställ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximera&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Stäng&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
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
        <translation>Spela video</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Öppna filplats</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Visa källänk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fler åtgärder&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Play&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spela upp&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Fler åtgärder</translation>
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
        <translation>Hitta lokala filer</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Password is required to access private videos. The 
password is only used to request an access token.</source>
        <translation>Lösenord krävs för privata videor. Lösenordet 
används bara för att begära en åtkomsttoken.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo-lösenord</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Ange ett lösenord.</translation>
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
        <translation>104M views - 2 years ago</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in …</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visningar</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Ändra sparmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Nedladdning pågår.&lt;br/&gt;Vill du verkligen avsluta? Vissa filer kanske inte laddas ner helt.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Visa fönster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Söker efter uppdateringar …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Otillräckligt diskutrymme. Om du fortsätter kan programmet krascha eller nedladdningen misslyckas. Vill du ändra nedladdningsplats?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disken är full</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Nedladdning med ett klick</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Vissa videor finns kanske inte i den valda kvaliteten. Då laddas de ner i den kvalitet som ligger närmast din inställning.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Välj språk för undertexter att ladda ner (om tillgängligt).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Välj ljudspråk att ladda ner (om tillgängligt).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max samtidiga nedladdningar</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>För YouTube-nedladdning: Hög intensitet kan öka hastigheten men kan leda till en tillfällig IP-spärr.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Hoppa över dubbletter i spellistor och sökresultat</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Hoppa över nedladdade filer vid massnedladdning</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Återuppta avbrutna nedladdningar när appen startar</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Ladda ner låttexter</translation>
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
        <translation>Spara låttexter som lokala filer</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Spara låttexter i ID3-taggar (USLT-format)</translation>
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
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Nedladdningsplats</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Rensa cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Frigör diskutrymme utan att ta bort nedladdade filer.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Starta programmet vid systemstart</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Dölj vuxenwebbplatser i programmet</translation>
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
        <translation>Hitta lokala filer</translation>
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
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Visa avisering när en nedladdning är klar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimera till systemfältet när programmet stängs</translation>
    </message>
</context>
<context>
    <name>olvetra_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Lägg till i Converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Lägg till i Compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Lägg till i Trimmer</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Lägg till i Merger</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Downloader</source>
        <translation>Nedladdare</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Klistra in videons URL här.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ladda ner undertexter om tillgängligt</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Dölj miniatyrer för vuxenvideor vid sökning &amp;&amp; nedladdning</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Filplats: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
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
        <translation>Klicka för att klistra in URL:er</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beskriv problemet och bifoga en skärmbild så att vi kan hjälpa dig att lösa det.</translation>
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
        <translation>🛠️YouTube-nedladdning åtgärdas</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Nedladdning från YouTube är tillfälligt otillgänglig på grund av ändringar på YouTube-plattformen.
Vi uppdaterar vårt system så snabbt vi kan för att återställa funktionen. Tack för ditt tålamod.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Uppfattat</translation>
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
        <translation>Läser in …</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Logga in på ditt YouTube-konto och försök igen.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Undertexter/låttexter</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ljudspår</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändra </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nedladdning</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Aviseringar</translation>
    </message>
</context>
</TS>
