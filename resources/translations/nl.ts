<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Bijgewerkt: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Controleren op updates &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Officiële website van %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is beschikbaar voor Windows en macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Meer informatie &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialogSupport</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Voer uw e-mailadres in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Activeer je account</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Stel een wachtwoord in voor je geregistreerde e-mailadres om je account te activeren.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Wachtwoord moet 6-18 tekens lang zijn</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Ingesteld.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Deellink gekopieerd.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Klik hier om meerdere items te selecteren die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Selecteren om te downloaden</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Lees hoe je rechtstreeks met de webbrowser downloadt.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Download hier Hi-Res-audio of HD-video.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Deellink gekopieerd.</translation>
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
        <translation>Geselecteerd</translation>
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
        <translation> weergaven - </translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Opslaglocatie:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Gedownloade overslaan</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Standaardwachtwoord wijzigen</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Je bent nu ingelogd met het standaardwachtwoord.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Wijzig het om je account veilig te houden.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Wachtwoord moet 6-18 tekens lang zijn</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Gewijzigd.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Het wachtwoord komt niet overeen met het vorige.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>E-mailadres wijzigen</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Je kunt je e-mailadres maar één keer per 
maand wijzigen. Ter verificatie is je wachtwoord nodig.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Huidig e-mailadres</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nieuw e-mailadres</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Dit e-mailadres is niet geregistreerd.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Wachtwoord moet 6-18 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Je e-mailadres is gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Voer je huidige wachtwoord in</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Minimaal 6 tekens</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nieuw wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Je wachtwoord is gewijzigd.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Het wachtwoord komt niet overeen met het vorige.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Afsluiten</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Het bestand is gedownload.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Klik om te bekijken &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 taken</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 taken</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 taken</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 taken</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 taken</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Een hoge intensiteit kan de downloadprestaties verbeteren, maar kan ook leiden tot een tijdelijke blokkade van je IP-adres door YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Voor YouTube-downloads: als je te veel video&apos;s in korte tijd downloadt, kan YouTube je IP-adres tijdelijk blokkeren. We raden aan het totale aantal downloads te beperken (bijv. minder dan 500 per dag) en het maximale aantal gelijktijdige downloads te verlagen (bijv. 3 of minder).</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A tab&apos;s count while its page is searched: matches of all items.</extracomment>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Toevoegen aan afspeellijst</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3-tags automatisch herstellen↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Songteksten zoeken↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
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
        <translation>Lokale bestanden zoeken</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Link openen in browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beëindigen</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Muziek converteren</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video samenvoegen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor deze download moet je inloggen op de bronsite.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Dit is een privévideo.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Geen toegang tot deze inhoud.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Download as MP3</source>
        <translation>Downloaden als MP3</translation>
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
        <translation>Downloaden (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Max. downloads:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alles starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Versnellen</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Voor YouTube-downloads: een hoge intensiteit kan de snelheid verhogen, maar kan leiden tot een tijdelijke IP-blokkade</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Muziek converteren...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Video samenvoegen...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Weet je zeker dat je de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 taak</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 taken</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 taken</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 taken</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 taken</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 taken</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Opslaglocatie wijzigen</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Gewijzigd.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Je huidige downloadlocatie is</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Je kunt dit wijzigen in de instellingen.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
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
        <translation>Duur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Korter dan 4 minuten</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minuten</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Langer dan 20 minuten</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Geen zorgen. We sturen je een e-mail waarmee je je wachtwoord kunt resetten.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Voer je geregistreerde e-mailadres in</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Terug naar inloggen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Controleer je inbox of spammap om je wachtwoord te resetten.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Geen zorgen. We sturen je een e-mail waarmee
je je wachtwoord kunt resetten.</translation>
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
        <translation>Je bent nu in de modus Volledig scherm. Druk op ESC om af te sluiten.</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>The startup setting could not be changed.</source>
        <translation>De opstartinstelling kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB cache gewist.</translation>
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
        <translation>Zoek op gebruikersnaam, hashtag of een term over het onderwerp dat je interesseert.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Zoek op trefwoorden of plak URL&apos;s. Klik daarna op de zoekknop.</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Typ nummers, artiesten, albums of songteksten. Klik daarna op de zoekknop.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Tip 1. Klik op de knop &quot;MP3&quot; of &quot;MP4&quot; om direct te downloaden volgens je instellingen.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Tip 1. Klik op de knop &quot;MP4&quot; of &quot;MP3&quot; om direct te downloaden volgens je instellingen.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Tip 2. Klik op de knop &quot;Downloaden&quot; om formaat en kwaliteit te kiezen en te downloaden.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar het &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Hoe download je?</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe download je?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, begrepen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Klik op &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; om met één klik te downloaden. Je huidige formaat en kwaliteit zijn %1 en %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Hoe download je van ondersteunde websites?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Ga naar de website die je interesseert.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Speel de video of audio af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Klik op de downloadknop en kies daarna formaat en kwaliteit.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>How to download from sites</source>
        <translation>Downloaden van websites</translation>
    </message>
</context>
<context>
    <name>InstallerForm</name>
    <message>
        <source>This copy of %1 was not installed by the system administrator, so it cannot start the update itself. The verified installer has been saved here:</source>
        <translation>Deze kopie van %1 is niet door de systeembeheerder geïnstalleerd en kan de update daarom niet zelf starten. Het gecontroleerde installatieprogramma is hier opgeslagen:</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because accounts other than the system administrator can change %2. The verified installer has been saved here:</source>
        <translation>%1 kan de update niet met beheerdersrechten starten, omdat andere accounts dan de systeembeheerder %2 kunnen wijzigen. Het gecontroleerde installatieprogramma is hier opgeslagen:</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because its update helper is missing or damaged. The verified installer has been saved here:</source>
        <translation>%1 kan de update niet met beheerdersrechten starten, omdat het updatehulpprogramma ontbreekt of beschadigd is. Het gecontroleerde installatieprogramma is hier opgeslagen:</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>Original Audio</source>
        <translation>Originele audio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Dit nummer staat al in je afspeellijst.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Geen resultaten gevonden voor </translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Weet je zeker dat je de lijst wilt verwijderen?</translation>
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
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Dit e-mailadres is niet geregistreerd.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Wachtwoord moet 6-18 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Wachtwoord vergeten &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nieuw hier? Registreren  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Inloggen mislukt.</translation>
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
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Watermerk verwijderen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vragen? Ga naar het &lt;span style=&quot;text-decoration: underline;&quot;&gt;Helpcentrum&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Opslaglocatie wijzigen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Ga naar de website die je interesseert.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Speel de video of muziek af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Speel de video af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Speel de muziek of video af die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Klik op Downloaden en kies de kwaliteit.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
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
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Hoe download je?&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Knop Snel downloaden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Klik hier om muziek &amp; video te downloaden</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Geef TikTok toestemming om downloads van favorieten, gelikete en privévideo&apos;s te ontgrendelen.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Geef YouTube toestemming om downloads van video&apos;s met leeftijdsbeperking, Later bekijken, gelikete video&apos;s en privé-inhoud te ontgrendelen.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Niets om te analyseren. Speel eerst video&apos;s of audiobestanden af.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Get a quick start guide</source>
        <translation>Bekijk de snelstartgids</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Hoe download je?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Zoek op trefwoorden of plak hier een URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Populaire websites</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Alles tonen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Bladeren op YouTube</translation>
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
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Toevoegen aan afspeellijst</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Bronlink bekijken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Afspelen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;More operations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Meer acties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Meer acties</translation>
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
        <translation>Alles afspelen</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Lokale bestanden zoeken</translation>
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
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Controleer je netwerkverbinding.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Opnieuw</translation>
    </message>
    <message>
        <source>Nothing to Show</source>
        <translation>Niets te tonen</translation>
    </message>
    <message>
        <source>The page answered with nothing.
Please try again later.</source>
        <translation>De pagina gaf niets terug.
Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>ONBEKEND</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOL NIET ONDERSTEUND</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISATIE MISLUKT</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>ONGELDIGE URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NIET INGEBOUWD</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY NIET GEVONDEN</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>HOST NIET GEVONDEN</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>KAN GEEN VERBINDING MAKEN</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>ONGELDIG SERVERANTWOORD</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>EXTERNE TOEGANG GEWEIGERD</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ACCEPTATIE MISLUKT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>ONGELDIG FTP-PASS-ANTWOORD</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP-ACCEPTATIE TIME-OUT</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>ONGELDIG FTP-PASV-ANTWOORD</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>ONGELDIG FTP-227-FORMAAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-HOST NIET OP TE HALEN</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-TYPE NIET IN TE STELLEN</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ONVOLLEDIG BESTAND</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-BESTAND NIET OP TE HALEN</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VEROUDERD20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE-FOUT</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP GAF EEN FOUT</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHRIJFFOUT</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VEROUDERD24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>UPLOADEN MISLUKT</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LEESFOUT</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>ONVOLDOENDE GEHEUGEN</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIME-OUT</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VEROUDERD29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-POORT MISLUKT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-REST NIET BRUIKBAAR</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VEROUDERD32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREIKFOUT</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-FOUT</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDINGSFOUT</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>DOWNLOAD NIET TE HERVATTEN</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>BESTAND NIET LEESBAAR</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-BINDING MISLUKT</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-ZOEKOPDRACHT MISLUKT</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VEROUDERD40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCTIE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>AFGEBROKEN DOOR CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ONGELDIG FUNCTIEARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VEROUDERD44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACE MISLUKT</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VEROUDERD46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TE VEEL OMLEIDINGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>ONBEKENDE OPTIE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET-OPTIESYNTAXIS</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VEROUDERD50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VEROUDERD51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NIETS ONTVANGEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-ENGINE NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-ENGINE NIET IN TE STELLEN</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>VERZENDFOUT</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ONTVANGSTFOUT</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VEROUDERD57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL-CERTIFICAATPROBLEEM</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-VERSLEUTELINGSFOUT</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICATIE TEGENPARTIJ MISLUKT</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ONGELDIGE INHOUDSCODERING</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>ONGELDIGE LDAP-URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>BESTANDSGROOTTE OVERSCHREDEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL GEBRUIKEN MISLUKT</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>TERUGSPOELEN BIJ VERZENDEN MISLUKT</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INITIALISATIE SSL-ENGINE MISLUKT</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INLOGGEN GEWEIGERD</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NIET GEVONDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: GEEN TOESTEMMING</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>EXTERNE SCHIJF VOL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: ONGELDIGE BEWERKING</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ONBEKENDE ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>EXTERN BESTAND BESTAAT AL</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: GEBRUIKER BESTAAT NIET</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIE MISLUKT</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIE VEREIST</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ONGELDIG SSL-CA-CERTIFICAATBESTAND</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>EXTERN BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FOUT</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL AFSLUITEN MISLUKT</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NIET GEREED</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ONGELDIG SSL-CRL-BESTAND</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL-UITGEVERFOUT</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET MISLUKT</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP-CSEQ-FOUT</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SESSIEFOUT</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ONGELDIGE FTP-BESTANDSLIJST</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>DATABLOK MISLUKT</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>GEEN VERBINDING BESCHIKBAAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL-SLEUTEL KOMT NIET OVEREEN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ONGELDIGE SSL-CERTIFICAATSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-STREAMFOUT</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>RECURSIEVE API-AANROEP</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTICATIEFOUT</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDINGSFOUT</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>FOUT BIJ OPENEN BESTAND</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNE FOUT</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFOUT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>FOUT BIJ ANALYSEREN URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: ONGELDIG VERZOEK</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: NIET GEAUTORISEERD</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP-TOEGANG GEWEIGERD</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP-BESTAND NIET GEVONDEN</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: TOEGANG VERBODEN</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIET ACCEPTABEL</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: PROXY-AUTHENTICATIE VEREIST</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: NIET MEER BESCHIKBAAR</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: VOORWAARDE MISLUKT</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: VERZOEK-URI TE LANG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: INTERNE SERVERFOUT</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERVER ONDERSTEUNT VERZOEK NIET</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: GATEWAYFOUT</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: DIENST NIET BESCHIKBAAR</translation>
    </message>
    <message>
        <source>The server could not be found. Check your network connection.</source>
        <translation>De server is niet gevonden. Controleer uw netwerkverbinding.</translation>
    </message>
    <message>
        <source>Could not connect to the server. Check your network connection.</source>
        <translation>Kan geen verbinding maken met de server. Controleer uw netwerkverbinding.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Er kon geen beveiligde verbinding met de server worden gemaakt.</translation>
    </message>
    <message>
        <source>The connection to the server broke off.</source>
        <translation>De verbinding met de server is verbroken.</translation>
    </message>
    <message>
        <source>The file could not be saved. Check the download folder and its free space.</source>
        <translation>Het bestand kon niet worden opgeslagen. Controleer de downloadmap en de vrije ruimte.</translation>
    </message>
    <message>
        <source>The server refused access to this file.</source>
        <translation>De server heeft de toegang tot dit bestand geweigerd.</translation>
    </message>
    <message>
        <source>The file is no longer on the server.</source>
        <translation>Het bestand staat niet meer op de server.</translation>
    </message>
    <message>
        <source>The server has a problem. Please try again later.</source>
        <translation>De server heeft een probleem. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>De download is mislukt.</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>%1 is a sentence on a failed download, %2 its error code.</extracomment>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>This address is a picture, not a page with video or music.</source>
        <translation>Dit adres is een afbeelding, geen pagina met video of muziek.</translation>
    </message>
    <message>
        <source>This video has no sound, so it cannot be saved as MP3.</source>
        <translation>Deze video heeft geen geluid en kan daarom niet als MP3 worden opgeslagen.</translation>
    </message>
    <message>
        <source>This page has only sound, no video.</source>
        <translation>Deze pagina heeft alleen geluid, geen video.</translation>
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
        <translation>Nog geen bestanden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoek op trefwoorden of plak een URL via &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt; om bestanden te downloaden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Kun je het gedownloade bestand niet vinden? Kijk dan bij &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Gedownload&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>OpenFailureNotice</name>
    <message>
        <source>No program on this computer could open the file
%1
Install a program for this kind of file, or choose one as the default, and try again.</source>
        <translation>Geen programma op deze computer kon het bestand openen
%1
Installeer een programma voor dit soort bestanden of kies er een als standaard en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The folder
%1
could not be opened. Install a file manager, or choose one as the default, and try again.</source>
        <translation>De map
%1
kon niet worden geopend. Installeer een bestandsbeheerder of kies er een als standaard en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No program on this computer could open the address
%1
Install a web browser, or choose one as the default, and try again.</source>
        <translation>Geen programma op deze computer kon het adres openen
%1
Installeer een webbrowser of kies er een als standaard en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The file
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Het bestand
%1
is niet gevonden. Het is mogelijk verplaatst, hernoemd of verwijderd.</translation>
    </message>
    <message>
        <source>The folder
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>De map
%1
is niet gevonden. De map is mogelijk verplaatst, hernoemd of verwijderd.</translation>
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
        <translation>URL analyseren</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Gebruik een geldige URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Download niet herhaaldelijk</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Wachtwoord moet 6-18 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Voer uw wachtwoord in.</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Tips voor plakken</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Geen geldige URL gevonden. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;+&quot; om te plakken.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Plak de URL om te downloaden</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Plak één URL per regel. Druk op Enter om meer URL&apos;s toe te voegen.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Downloaden als</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Opslaglocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>URL op klembord automatisch herkennen  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>URL analyseren</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Als de gekozen kwaliteit niet beschikbaar is, worden bestanden opgeslagen in de best overeenkomende kwaliteit.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Geen geldige URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Geen muziek</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>M4A-audio wordt niet ondersteund op %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Alles herhalen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Eén herhalen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Cannot play this file</source>
        <translation>Kan niet afspelen</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>Nummers in afspeellijst: 0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Lijst leegmaken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Lijst leegmaken</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Deze video maakt deel uit van een afspeellijst. Wil je de hele afspeellijst tonen of alleen deze clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Clip downloaden</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Sommige links zijn losse video&apos;s uit een afspeellijst. Wil je de hele afspeellijst downloaden of alleen de clip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Afspelen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Verwijderen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>Nummers in afspeellijst: %n</numerusform>
            <numerusform>Nummers in afspeellijst: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCefBuiltinPages</name>
    <message>
        <source>Browsing data cleared.</source>
        <translation>Browsegegevens gewist.</translation>
    </message>
    <message>
        <source>Clear the cache, cookies and browsing history of the built-in browser? You will be signed out of the sites you use in it.</source>
        <translation>Cache, cookies en geschiedenis van de ingebouwde browser wissen? U wordt afgemeld bij de sites die u erin gebruikt.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear browsing data</source>
        <translation>Browsegegevens wissen</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>nu wissen&gt;</translation>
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
        <translation>Beste</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Vraagtekst?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Als de download mislukt, meld het probleem dan bij ons. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>De melding wordt naar het supportteam gestuurd</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschrijf het probleem zo nauwkeurig mogelijk (max. 1.000 tekens)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Schrijf je vraag op (optioneel)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Laat je e-mailadres achter zodat we contact kunnen opnemen</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Voer je e-mailadres in (verplicht)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Het e-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netwerkfout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Verzonden</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Geef TikTok toestemming om zoeken in de app in te schakelen en downloads</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>van favorieten, gelikete video&apos;s en privé-inhoud te ontgrendelen.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Je kunt alleen je eigen favorieten downloaden.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Geef toestemming om downloads van video&apos;s met leeftijdsbeperking,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Later bekijken, gelikete video&apos;s en andere privé-inhoud te ontgrendelen.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Zoek na het inloggen opnieuw om de inhoud te openen.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Geen toegang tot deze inhoud</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Vraag de uploader om je toegang te geven,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>daarna kun je het downloaden.</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>Files cannot be saved in the folder &quot;%1&quot;. Please choose another folder.</source>
        <translation>Bestanden kunnen niet worden opgeslagen in de map &quot;%1&quot;. Kies een andere map.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Zoek op nummer, artiest, album of songtekst.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopieer een muziek- of videolink en klik op &quot;%1&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Zoek op gebruikersnaam, hashtag of een term over het onderwerp dat je interesseert.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;%1&quot; to download.</source>
        <translation>Kopieer een TikTok-URL en klik op &quot;%1&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Zoek elke video die je wilt downloaden.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;%1&quot; to download.</source>
        <translation>Kopieer een video- of muzieklink en klik op &quot;%1&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;%1&quot; to download.</source>
        <translation>Kopieer een videolink en klik op &quot;%1&quot; om te downloaden.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Zoek alle inhoud die je wilt downloaden.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Download mislukt, probeer het opnieuw</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto toegevoegd aan lokale map: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Controleer je netwerkverbinding</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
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
        <translation>Toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Deze video heeft meerdere taalversies (audiosporen). Kies gewoon de versie die je wilt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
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
        <translation>Opnieuw</translation>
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
        <translation>Zoekgeschiedenis</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Zoekgeschiedenis</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Probeer andere trefwoorden of &lt;span style=&quot;color: %1;&quot;&gt;neem contact met ons op &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Je hebt een ongeldige URL ingevoerd of de website wordt niet ondersteund. &lt;br/&gt;Voer enkele woorden in en probeer het opnieuw of &lt;span style=&quot;color: %1;&quot;&gt;neem contact met ons op &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Dit kanaal heeft geen video&apos;s.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Deze gebruiker heeft geen video&apos;s gepubliceerd.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>De gelikete video&apos;s van deze gebruiker zijn privé of leeg.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>De favorieten van deze gebruiker zijn leeg.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Sommige video&apos;s kunnen niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Alles tonen &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Geen resultaten meer</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>De bestanden zijn al gedownload.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecteer om te downloaden.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Hashtag downloaden</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Log in met je TikTok-account om te zoeken</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Voor deze download moet je inloggen op de bronsite.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Deze inhoud is privé of niet beschikbaar</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Geef TikTok toestemming om zoeken in de app in te schakelen en downloads</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>van favorieten, gelikete en privévideo&apos;s te ontgrendelen.</translation>
    </message>
</context>
<context>
    <name>SearchSource</name>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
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
        <translation>Filters</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Bulkdownload</translation>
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
        <translation>Bulkdownload</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Kanaal downloaden</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Account downloaden</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  video&apos;s</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Gratis registreren</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Door je te registreren ga je akkoord met onze gebruiksvoorwaarden.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Heb je al een account? Inloggen &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registratie gelukt.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Voer uw naam in.</translation>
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
        <translation>%1 is al actief, maar reageert niet.</translation>
    </message>
    <message>
        <source>Wait a moment and start %1 again. If it still does not open, end the running %1 (for example in the system monitor) and start it again.</source>
        <translation>Wacht even en start %1 opnieuw. Opent het nog steeds niet, sluit dan de actieve %1 af (bijvoorbeeld in systeembewaking) en start het opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is a link to another place.</source>
        <translation>%1 kan niet starten: de gegevensmap is een koppeling naar een andere plek.</translation>
    </message>
    <message>
        <source>Move the folder the link leads to into its place (or delete the link to start with an empty library) and start %1 again.</source>
        <translation>Verplaats de map waarnaar de koppeling verwijst naar haar plaats (of verwijder de koppeling om met een lege bibliotheek te beginnen) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder belongs to another account or is no folder.</source>
        <translation>%1 kan niet starten: de gegevensmap is van een ander account of is geen map.</translation>
    </message>
    <message>
        <source>Move it away (an administrator can) and start %1 again.</source>
        <translation>Verplaats hem (een beheerder kan dat) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is open to other accounts, who could change your library there.</source>
        <translation>%1 kan niet starten: de gegevensmap staat open voor andere accounts, die uw bibliotheek daar kunnen wijzigen.</translation>
    </message>
    <message>
        <source>%1 can make the folder yours alone (no other account may open it) and start now.</source>
        <translation>%1 kan de map alleen van u maken (geen ander account kan hem openen) en nu starten.</translation>
    </message>
    <message>
        <source>%1 cannot start: other accounts may change this folder above its data folder and put a folder of theirs in its place:</source>
        <translation>%1 kan niet starten: andere accounts kunnen deze map boven de gegevensmap wijzigen en er een eigen map voor in de plaats zetten:</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder cannot be made or opened.</source>
        <translation>%1 kan niet starten: de gegevensmap kan niet worden gemaakt of geopend.</translation>
    </message>
    <message>
        <source>Check that the disk is writable and has room, and start %1 again.</source>
        <translation>Controleer of de schijf beschrijfbaar is en ruimte heeft, en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>Make private and start</source>
        <translation>Privé maken en starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>%1 cannot start: its library file is not a file of yours alone (a link, another account&apos;s file, or a file with a second name such as a hard-link backup makes).</source>
        <translation>%1 kan niet starten: het bibliotheekbestand is niet alleen van u (een koppeling, het bestand van een ander account, of een bestand met een tweede naam zoals een back-up met harde koppelingen die maakt).</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot open its library file.</source>
        <translation>%1 kan niet starten: het bibliotheekbestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Put a copy of the file in its place (or move it away to start with an empty library) and start %1 again.</source>
        <translation>Zet een kopie van het bestand op zijn plaats (of verplaats het om met een lege bibliotheek te beginnen) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>That folder belongs to another account: have an administrator make it yours and start %1 again.</source>
        <translation>Die map is van een ander account: laat een beheerder hem aan u geven en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>Take the write right from that folder&apos;s group (for example with &quot;chmod g-w&quot;) and start %1 again.</source>
        <translation>Ontneem de groep van die map het schrijfrecht (bijvoorbeeld met &quot;chmod g-w&quot;) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>Have an administrator check that folder&apos;s access list (for example with &quot;getfacl&quot;) and start %1 again.</source>
        <translation>Laat een beheerder de toegangslijst van die map controleren (bijvoorbeeld met &quot;getfacl&quot;) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>Take the write right of other accounts and groups out of that folder&apos;s access list (for example with &quot;setfacl -b&quot;) and start %1 again.</source>
        <translation>Haal het schrijfrecht van andere accounts en groepen uit de toegangslijst van die map (bijvoorbeeld met &quot;setfacl -b&quot;) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>Take the write right on that folder from every other account (for example with &quot;chmod o-w&quot;) and start %1 again.</source>
        <translation>Ontneem alle andere accounts het schrijfrecht op die map (bijvoorbeeld met &quot;chmod o-w&quot;) en start %1 opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot read the access list of this folder above its data folder, so other accounts may be able to put a folder of theirs in its place:</source>
        <translation>%1 kan niet starten: het kan de toegangslijst van deze map boven zijn gegevensmap niet lezen, dus andere accounts kunnen er misschien een eigen map voor in de plaats zetten:</translation>
    </message>
    <message>
        <source>Another program keeps %1&apos;s library file locked. Changes waiting to be written: %2. The file:</source>
        <translation>Een ander programma houdt het bibliotheekbestand van %1 vergrendeld. Wijzigingen die nog moeten worden geschreven: %2. Het bestand:</translation>
    </message>
    <message>
        <source>Close the program that has the file open (a database viewer left in a transaction does this). %1 writes the changes as soon as it lets go, and keeps them until then, over a quit too.</source>
        <translation>Sluit het programma dat het bestand open heeft (een databaseviewer die midden in een transactie is blijven staan doet dit). %1 schrijft de wijzigingen zodra dat programma het bestand vrijgeeft, en bewaart ze tot dan, ook na afsluiten.</translation>
    </message>
    <message>
        <source>%1 could not write all its changes to its library file before quitting (%2 left): another program keeps it locked.</source>
        <translation>%1 kon voor het afsluiten niet al zijn wijzigingen naar het bibliotheekbestand schrijven (%2 over): een ander programma houdt het vergrendeld.</translation>
    </message>
    <message>
        <source>They could not be kept either, and are lost. Close the program that has the file open before you start %1 again.</source>
        <translation>Ze konden ook niet worden bewaard en zijn verloren. Sluit het programma dat het bestand open heeft voordat u %1 opnieuw start.</translation>
    </message>
    <message>
        <source>They are kept and written at the next start. Close the program that has the file open before you start %1 again.</source>
        <translation>Ze worden bewaard en bij de volgende start geschreven. Sluit het programma dat het bestand open heeft voordat u %1 opnieuw start.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Download van de livestream beëindigen?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Niet meer herinneren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Nieuw tabblad openen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Alle websites</translation>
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
        <translation>Zoeken of URL plakken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;URL plakken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate?</source>
        <translation>Wil je ons helpen vertalen?</translation>
    </message>
    <message>
        <source>Thank you for your interest.</source>
        <translation>Bedankt voor je interesse.</translation>
    </message>
    <message>
        <source>We would be happy to see it in your language.</source>
        <translation>We zouden het graag in jouw taal zien.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Hoe doe je mee?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Stuur een e-mail naar ons supportteam om de interfaceteksten te ontvangen.
2. Vertaal ze en stuur ze naar ons terug.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail verzenden</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Wil je ons helpen %1 te vertalen?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Bedankt voor je interesse in %1. Ons doel is onze software zo toegankelijk mogelijk te maken, zodat ook mensen die geen Engels spreken hem kunnen gebruiken.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>Het is een eer om een gemeenschap van vertalers te hebben die anderen graag helpen het te begrijpen. We zouden %1 graag in jouw taal zien.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je gebruikt de nieuwste versie %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Er is een nieuwe versie %1 beschikbaar. Wil je nu bijwerken?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controle op updates mislukt</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Probeer het opnieuw of download updates handmatig van onze website.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Je gebruikt een verouderde versie. Werk nu bij om verder te gaan. Het duurt maar even.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Bij afsluiten wordt %1 gesloten en de update gestopt. 
Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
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
        <translation>Je bent helemaal bij!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Je gebruikt de nieuwste versie %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Het installatieprogramma kon niet met beheerdersrechten worden gestart. Klik op &quot;Installeren&quot; om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Op achtergrond uitvoeren</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>De update kon niet worden geverifieerd en is daarom niet geïnstalleerd. Klik op &quot;Opnieuw&quot; om hem opnieuw te downloaden, of download hem van onze website.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Update wordt gedownload</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Beschikbare updates worden automatisch gedownload en geïnstalleerd. Je kunt updates ook handmatig downloaden van onze website.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Update mislukt</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Het installatieprogramma kon niet met beheerdersrechten worden gestart. Klik op &quot;Installeren&quot; om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>De update kon niet worden geverifieerd en is daarom niet geïnstalleerd. Klik op &quot;Opnieuw&quot; om hem opnieuw te downloaden, of download hem van onze website.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Update wordt gedownload</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Klik hier om te downloaden &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Beschikbare updates worden automatisch gedownload en geïnstalleerd. Je kunt updates ook handmatig downloaden van onze website.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Bij afsluiten wordt %1 gesloten en de update gestopt. 
Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Update mislukt</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Herstellen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximaliseren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Sluiten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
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
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Bestandslocatie openen</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Bronlink bekijken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Meer acties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Play&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Afspelen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Meer acties</translation>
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
        <translation>Lokale bestanden zoeken</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Password is required to access private videos. The 
password is only used to request an access token.</source>
        <translation>Voor privévideo&apos;s is een wachtwoord nodig. Het 
wachtwoord wordt alleen gebruikt om een toegangstoken aan te vragen.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Voer wachtwoord in</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Het wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vimeo Password</source>
        <translation>Vimeo-wachtwoord</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Voer een wachtwoord in.</translation>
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
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source> views</source>
        <translation> weergaven</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Opslagmap wijzigen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Er wordt gedownload.&lt;br/&gt;Weet je zeker dat je wilt afsluiten? Sommige bestanden worden dan mogelijk niet volledig gedownload.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Venster weergeven</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Wat wil je doen?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer tonen</translation>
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
        <translation>Onvoldoende schijfruimte. Doorgaan kan leiden tot een crash of mislukte download. Wil je de downloadlocatie wijzigen?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Schijf vol</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Downloaden met één klik</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Sommige video&apos;s zijn niet beschikbaar in de gekozen kwaliteit. Ze worden dan gedownload in de kwaliteit die het dichtst bij je instelling ligt.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Kies een ondertiteltaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Kies een audiotaal om te downloaden (indien beschikbaar).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Max. gelijktijdige downloads</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Voor YouTube-downloads: een hoge intensiteit kan de snelheid verhogen, maar kan leiden tot een tijdelijke IP-blokkade.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Dubbele items in afspeellijsten en zoekresultaten overslaan</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Gedownloade bestanden overslaan bij bulkdownload</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Onderbroken downloads hervatten bij het starten van de app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Songteksten downloaden</translation>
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
        <translation>Songteksten opslaan als lokale bestanden</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Songteksten opslaan in ID3-tags (USLT-formaat)</translation>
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
        <translation>Functies</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Downloadlocatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Bespaar schijfruimte zonder gedownloade bestanden te verwijderen.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Starten bij opstarten van systeem</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Websites voor volwassenen verbergen in het programma</translation>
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
        <translation>Lokale bestanden zoeken</translation>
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
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Melding tonen als een download klaar is</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimaliseren naar systeemvak bij sluiten</translation>
    </message>
</context>
<context>
    <name>olvetra_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Toevoegen aan Converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Toevoegen aan Compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Toevoegen aan Trimmer</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Toevoegen aan Merger</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Plak hier de video-URL.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Ondertitels downloaden indien beschikbaar</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Miniaturen van video&apos;s voor volwassenen verbergen bij zoeken &amp;&amp; downloaden</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Opslaglocatie: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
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
        <translation>Klik om URL(&apos;s) te plakken</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Beschrijf je probleem en voeg een schermafbeelding toe, zodat we je kunnen helpen het op te lossen.</translation>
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
        <translation>🛠️YouTube-downloads worden hersteld</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>YouTube-downloads zijn tijdelijk niet beschikbaar door recente wijzigingen op het YouTube-platform.
We werken met spoed aan een update om deze functie zo snel mogelijk te herstellen. Bedankt voor je geduld.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Begrepen</translation>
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
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analyseren mislukt</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Log in met je YouTube-account en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Ondertitels/songteksten</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Audiospoor</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Wijzigen </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Meldingen</translation>
    </message>
</context>
</TS>
