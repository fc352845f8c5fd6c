<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Oficjalna strona %1: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 jest dostępny na Windows i macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Więcej informacji &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialogSupport</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Wpisz swój adres e-mail.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Aktywuj konto</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Aby aktywować konto, ustaw hasło dla zarejestrowanego adresu e-mail.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć od 6 do 18 znaków</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Ustawiono.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępnienia.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Kliknij tutaj, aby zaznaczyć wiele elementów do pobrania.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Zaznacz do pobrania</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Dowiedz się, jak pobierać bezpośrednio w przeglądarce.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Tutaj pobierzesz dźwięk Hi-Res lub wideo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Skopiowano link do udostępnienia.</translation>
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
        <translation>Zaznaczono</translation>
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
        <translation> wyśw. - </translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Pomiń pobrane</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Zmień domyślne hasło</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Jesteś zalogowany przy użyciu domyślnego hasła.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Zmień je, aby chronić swoje konto.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Hasło musi mieć od 6 do 18 znaków</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Hasło nie jest zgodne z poprzednim.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Adres e-mail można zmienić tylko raz w 
miesiącu. Do weryfikacji wymagane jest hasło.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Obecny e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nowy e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Adres e-mail został zmieniony.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Wpisz obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Co najmniej 6 znaków</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Hasło nie jest zgodne z poprzednim.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Zamykanie</translation>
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
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Plik został pobrany.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Kliknij, aby zobaczyć &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 zadania</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 zadania</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 zadania</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 zadań</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 zadań</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Wysoka intensywność może zwiększyć ogólną wydajność pobierania, ale może też skutkować tymczasową blokadą adresu IP przez YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Pobieranie z YouTube: pobranie zbyt wielu filmów w krótkim czasie może skutkować tymczasową blokadą adresu IP przez YouTube. Zalecamy ograniczenie łącznej liczby pobrań (np. poniżej 500 dziennie) i zmniejszenie maksymalnej liczby jednoczesnych pobrań (np. do 3 lub mniej).</translation>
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
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A tab&apos;s count while its page is searched: matches of all items.</extracomment>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do playlisty</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Automatycznie popraw tagi MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Znajdź tekst utworu↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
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
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Oczekuje w kolejce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Scalanie wideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobranie wymaga zalogowania się w serwisie źródłowym.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>To jest prywatny film.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Brak dostępu do tej zawartości.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zgłoś</translation>
    </message>
    <message>
        <source>Download as MP3</source>
        <translation>Pobierz jako MP3</translation>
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
        <translation>Pobieranie (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Maks. pobrań:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystkie</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Przyspiesz</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale może skutkować tymczasową blokadą IP</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Oczekuje w kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki…</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Scalanie wideo…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno chcesz usunąć listę?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 zadanie</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 zadania</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 zadania</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 zadania</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 zadań</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 zadań</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację plików</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Zmieniono.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Obecna lokalizacja pobierania to</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Możesz ją zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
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
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Poniżej 4 minut</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4–20 minut</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Powyżej 20 minut</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>W tym tygodniu</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>W tym miesiącu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>W tym roku</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Nie pamiętam hasła</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Bez obaw. Wyślemy Ci e-mail, który pomoże zresetować hasło.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Wpisz zarejestrowany adres e-mail</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Wróć do logowania</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Sprawdź skrzynkę odbiorczą lub folder spam, aby zresetować hasło.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Bez obaw. Wyślemy Ci e-mail, który pomoże
zresetować hasło.</translation>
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
        <translation>Tryb pełnoekranowy. Naciśnij ESC, aby wyjść!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>The startup setting could not be changed.</source>
        <translation>Nie udało się zmienić ustawienia autostartu.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Wyczyszczono pamięć podręczną: %1 MB.</translation>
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
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego hasła związanego z interesującym Cię tematem.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Wpisz słowa kluczowe lub wklej adresy URL. Następnie kliknij przycisk wyszukiwania.</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Wpisz utwory, wykonawców, albumy lub teksty. Następnie kliknij przycisk wyszukiwania.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij przycisk „MP3” lub „MP4”, aby pobrać od razu zgodnie z Ustawieniami.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Wskazówka 1. Kliknij przycisk „MP4” lub „MP3”, aby pobrać od razu zgodnie z Ustawieniami.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Wskazówka 2. Kliknij przycisk „Pobierz”, aby wybrać format i jakość, a następnie pobrać.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytania? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Jak pobierać</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, rozumiem.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Kliknij „%3&lt;span style=&quot;font-size:12pt;&quot;&gt;”, aby pobrać jednym kliknięciem. Obecny format to %1, a jakość to %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Jak pobierać z obsługiwanych stron?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Przejdź na interesującą Cię stronę.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Odtwórz film lub nagranie audio, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Kliknij przycisk pobierania, a następnie wybierz format i jakość.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Rozumiem!</translation>
    </message>
    <message>
        <source>How to download from sites</source>
        <translation>Pobieranie ze stron</translation>
    </message>
</context>
<context>
    <name>InstallerForm</name>
    <message>
        <source>This copy of %1 was not installed by the system administrator, so it cannot start the update itself. The verified installer has been saved here:</source>
        <translation>Ta kopia programu %1 nie została zainstalowana przez administratora systemu, więc nie może sama uruchomić aktualizacji. Zweryfikowany instalator został zapisany tutaj:</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because accounts other than the system administrator can change %2. The verified installer has been saved here:</source>
        <translation>%1 nie może uruchomić aktualizacji z uprawnieniami administratora, ponieważ konta inne niż administrator systemu mogą zmieniać %2. Zweryfikowany instalator został zapisany tutaj:</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because its update helper is missing or damaged. The verified installer has been saved here:</source>
        <translation>%1 nie może uruchomić aktualizacji z uprawnieniami administratora, ponieważ brakuje jego programu pomocniczego aktualizacji lub jest on uszkodzony. Zweryfikowany instalator został zapisany tutaj:</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>Original Audio</source>
        <translation>Oryginalny dźwięk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ten utwór jest już na playliście.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Brak wyników dla </translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno chcesz usunąć listę?</translation>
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
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Ten adres e-mail nie jest zarejestrowany.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Nie pamiętasz hasła? &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nowy użytkownik? Zarejestruj się  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Nie udało się zalogować.</translation>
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
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Usuń znak wodny</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz pytanie? Przejdź do &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centrum pomocy&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację plików</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Przejdź do strony, która cię interesuje.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Odtwórz wideo lub muzykę, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Odtwórz wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Odtwórz muzykę lub wideo, które chcesz pobrać.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Kliknij Pobierz i wybierz jakość.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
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
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Jak pobierać&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Przycisk szybkiego pobierania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Kliknij tutaj, aby pobrać muzykę &amp; wideo</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoryzuj TikTok, aby odblokować pobieranie ulubionych, polubionych i prywatnych filmów.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoryzuj YouTube, aby odblokować pobieranie filmów z ograniczeniem wiekowym, listy Do obejrzenia, polubionych filmów i treści prywatnych.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nie ma czego analizować. Najpierw odtwórz film lub plik audio.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Get a quick start guide</source>
        <translation>Zobacz krótki przewodnik</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Jak pobierać?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Wpisz słowa kluczowe lub wklej tutaj adres URL</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Popularne strony</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pokaż wszystko&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Przeglądaj w YouTube</translation>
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
        <translation>Tytuł</translation>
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
        <translation>Odtwórz muzykę</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do playlisty</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Pokaż link źródłowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Odtwórz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;More operations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Więcej działań&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Więcej działań</translation>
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
        <translation>Odtwórz wszystko</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Znajdź pliki lokalne</translation>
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
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Ponów</translation>
    </message>
    <message>
        <source>Nothing to Show</source>
        <translation>Brak treści</translation>
    </message>
    <message>
        <source>The page answered with nothing.
Please try again later.</source>
        <translation>Strona nic nie zwróciła.
Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NIEOBSŁUGIWANY PROTOKÓŁ</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>BŁĄD INICJALIZACJI</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>NIEPRAWIDŁOWY URL</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NIEWBUDOWANE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NIE ZNALEZIONO PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NIE ZNALEZIONO HOSTA</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NIE MOŻNA POŁĄCZYĆ</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>NIEPRAWIDŁOWA ODPOWIEDŹ SERWERA</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ODMOWA DOSTĘPU ZDALNEGO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: BŁĄD AKCEPTACJI</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: NIEPRAWIDŁOWA ODPOWIEDŹ PASS</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: LIMIT CZASU AKCEPTACJI</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: NIEPRAWIDŁOWA ODPOWIEDŹ PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: NIEPRAWIDŁOWY FORMAT 227</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: NIE MOŻNA USTALIĆ HOSTA</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEM HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: NIE MOŻNA USTAWIĆ TYPU</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>NIEKOMPLETNY PLIK</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: NIE MOŻNA POBRAĆ PLIKU</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>PRZESTARZAŁY20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>BŁĄD POLECENIA QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP ZWRÓCIŁ BŁĄD</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>BŁĄD ZAPISU</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>PRZESTARZAŁY24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>BŁĄD WYSYŁANIA</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>BŁĄD ODCZYTU</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>BRAK PAMIĘCI</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>PRZEKROCZONO LIMIT CZASU</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>PRZESTARZAŁY29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: BŁĄD PORTU</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: NIE MOŻNA UŻYĆ REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>PRZESTARZAŁY32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BŁĄD ZAKRESU</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>BŁĄD HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NIE MOŻNA WZNOWIĆ POBIERANIA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NIE MOŻNA ODCZYTAĆ PLIKU</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: BŁĄD POWIĄZANIA</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: BŁĄD WYSZUKIWANIA</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>PRZESTARZAŁY40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>NIE ZNALEZIONO FUNKCJI</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>PRZERWANE PRZEZ CALLBACK</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>NIEPRAWIDŁOWY ARGUMENT FUNKCJI</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>PRZESTARZAŁY44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>BŁĄD INTERFEJSU</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>PRZESTARZAŁY46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZBYT WIELE PRZEKIEROWAŃ</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>NIEZNANA OPCJA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>BŁĄD SKŁADNI OPCJI TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>PRZESTARZAŁY50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>PRZESTARZAŁY51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>BRAK ODPOWIEDZI</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>NIE ZNALEZIONO SILNIKA SSL</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>NIE MOŻNA USTAWIĆ SILNIKA SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>BŁĄD WYSYŁANIA DANYCH</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>BŁĄD ODBIERANIA DANYCH</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>PRZESTARZAŁY57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM Z CERTYFIKATEM SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>BŁĄD SZYFRU SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>NIEUDANA WERYFIKACJA SERWERA</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>NIEPRAWIDŁOWE KODOWANIE TREŚCI</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>NIEPRAWIDŁOWY URL LDAP</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>PRZEKROCZONO ROZMIAR PLIKU</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>NIE MOŻNA UŻYĆ SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>BŁĄD PRZEWIJANIA PRZY WYSYŁANIU</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>BŁĄD INICJALIZACJI SILNIKA SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ODMOWA LOGOWANIA</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: NIE ZNALEZIONO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: BRAK UPRAWNIEŃ</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ZDALNY DYSK PEŁNY</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: NIEDOZWOLONA OPERACJA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: NIEZNANY IDENTYFIKATOR</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>ZDALNY PLIK JUŻ ISTNIEJE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: BRAK TAKIEGO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>BŁĄD KONWERSJI</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>WYMAGANA KONWERSJA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK CERTYFIKATU CA SSL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>NIE ZNALEZIONO ZDALNEGO PLIKU</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>BŁĄD SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>BŁĄD ZAMYKANIA SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>GNIAZDO NIEGOTOWE</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK CRL SSL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>BŁĄD WYSTAWCY SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: BŁĄD PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>BŁĄD RTSP CSEQ</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>BŁĄD SESJI RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: NIEPRAWIDŁOWA LISTA PLIKÓW</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BŁĄD BLOKU DANYCH</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>BRAK DOSTĘPNEGO POŁĄCZENIA</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>NIEZGODNY KLUCZ PUBLICZNY SSL</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>NIEPRAWIDŁOWY STATUS CERTYFIKATU SSL</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>BŁĄD STRUMIENIA HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>REKURENCYJNE WYWOŁANIE API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>BŁĄD UWIERZYTELNIANIA</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEM HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>BŁĄD OTWIERANIA PLIKU</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>BŁĄD WEWNĘTRZNY</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>BŁĄD POBIERANIA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>BŁĄD ANALIZY URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: NIEPRAWIDŁOWE ŻĄDANIE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: BRAK AUTORYZACJI</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: ODMOWA DOSTĘPU</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: NIE ZNALEZIONO PLIKU</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: ZASÓB ZABRONIONY</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: NIEAKCEPTOWALNE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: WYMAGANE UWIERZYTELNIENIE PROXY</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: ZASÓB JUŻ NIEDOSTĘPNY</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: NIESPEŁNIONY WARUNEK WSTĘPNY</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: ZA DŁUGI URI ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: WEWNĘTRZNY BŁĄD SERWERA</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: SERWER NIE OBSŁUGUJE ŻĄDANIA</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: BŁĄD BRAMY</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: USŁUGA NIEDOSTĘPNA</translation>
    </message>
    <message>
        <source>The server could not be found. Check your network connection.</source>
        <translation>Nie znaleziono serwera. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>Could not connect to the server. Check your network connection.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem.</translation>
    </message>
    <message>
        <source>The connection to the server broke off.</source>
        <translation>Połączenie z serwerem zostało przerwane.</translation>
    </message>
    <message>
        <source>The file could not be saved. Check the download folder and its free space.</source>
        <translation>Nie można zapisać pliku. Sprawdź folder pobierania i wolne miejsce.</translation>
    </message>
    <message>
        <source>The server refused access to this file.</source>
        <translation>Serwer odmówił dostępu do tego pliku.</translation>
    </message>
    <message>
        <source>The file is no longer on the server.</source>
        <translation>Pliku nie ma już na serwerze.</translation>
    </message>
    <message>
        <source>The server has a problem. Please try again later.</source>
        <translation>Serwer ma problem. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>%1 is a sentence on a failed download, %2 its error code.</extracomment>
        <translation>%1 (kod %2)</translation>
    </message>
    <message>
        <source>This address is a picture, not a page with video or music.</source>
        <translation>Ten adres to obraz, a nie strona z filmem lub muzyką.</translation>
    </message>
    <message>
        <source>This video has no sound, so it cannot be saved as MP3.</source>
        <translation>Ten film nie ma dźwięku, więc nie można go zapisać jako MP3.</translation>
    </message>
    <message>
        <source>This page has only sound, no video.</source>
        <translation>Ta strona ma tylko dźwięk, bez wideo.</translation>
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
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wyszukaj słowa kluczowe lub wklej adres URL na stronie &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Start&lt;/span&gt;, aby pobrać pliki.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Jeśli nie możesz znaleźć pobranego pliku, sprawdź kartę &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Pobrane&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>OpenFailureNotice</name>
    <message>
        <source>No program on this computer could open the file
%1
Install a program for this kind of file, or choose one as the default, and try again.</source>
        <translation>Żaden program na tym komputerze nie mógł otworzyć pliku
%1
Zainstaluj program do tego rodzaju plików lub wybierz domyślny i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The folder
%1
could not be opened. Install a file manager, or choose one as the default, and try again.</source>
        <translation>Nie można otworzyć folderu
%1
Zainstaluj menedżer plików lub wybierz domyślny i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No program on this computer could open the address
%1
Install a web browser, or choose one as the default, and try again.</source>
        <translation>Żaden program na tym komputerze nie mógł otworzyć adresu
%1
Zainstaluj przeglądarkę internetową lub wybierz domyślną i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The file
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Nie znaleziono pliku
%1
Mógł zostać przeniesiony, mieć zmienioną nazwę lub zostać usunięty.</translation>
    </message>
    <message>
        <source>The folder
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Nie znaleziono folderu
%1
Mógł zostać przeniesiony, mieć zmienioną nazwę lub zostać usunięty.</translation>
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
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Użyj prawidłowego adresu URL</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Nie pobieraj wielokrotnie tego samego</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Hasło musi mieć od 6 do 18 znaków.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz swoje hasło.</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Wskazówki dotyczące wklejania</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nie wykryto prawidłowego adresu URL. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Skopiuj link do muzyki lub filmu i kliknij „+”, aby go wkleić.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Wklej adres URL do pobrania</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Wklej adresy URL, po jednym w wierszu. Naciśnij Enter, aby dodać kolejne.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Pobierz jako</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Automatycznie wykrywaj URL w schowku  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analizuj URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Jeśli wybrana jakość jest niedostępna, pliki zostaną zapisane w najbardziej zbliżonej dostępnej jakości.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Brak prawidłowego URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Brak muzyki</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Dźwięk M4A nie jest obsługiwany w systemie %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Powtarzaj wszystkie</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj jeden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Cannot play this file</source>
        <translation>Nie można odtworzyć</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Kolejka odtwarzania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>Utwory na playliście: 0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Wyczyść listę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Wyczyść listę</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Ten film jest częścią playlisty. Czy chcesz wyświetlić całą playlistę, czy tylko ten klip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Pobierz klip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Niektóre linki prowadzą do pojedynczych filmów z playlisty. Czy chcesz pobrać całą playlistę, czy tylko klip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Odtwórz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Usuń&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>Utwory na playliście: %n</numerusform>
            <numerusform>Utwory na playliście: %n</numerusform>
            <numerusform>Utwory na playliście: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCefBuiltinPages</name>
    <message>
        <source>Browsing data cleared.</source>
        <translation>Dane przeglądania zostały wyczyszczone.</translation>
    </message>
    <message>
        <source>Clear the cache, cookies and browsing history of the built-in browser? You will be signed out of the sites you use in it.</source>
        <translation>Wyczyścić pamięć podręczną, pliki cookie i historię wbudowanej przeglądarki? Zostaniesz wylogowany z witryn, których w niej używasz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear browsing data</source>
        <translation>Wyczyść dane przeglądania</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>wyczyść teraz&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>pamięci podręcznej</translation>
    </message>
</context>
<context>
    <name>QualityName</name>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Treść pytania?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu pomocy technicznej</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz szczegółowo problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj adres e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz adres e-mail (wymagany)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wysłano</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować pobieranie</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>ulubionych, polubionych filmów i treści prywatnych.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Możesz pobierać tylko własne ulubione.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta zawartość jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoryzuj, aby odblokować pobieranie filmów z ograniczeniem wiekowym,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>listy Do obejrzenia, polubionych filmów i innych treści prywatnych.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Po zalogowaniu wyszukaj ponownie, aby uzyskać dostęp do zawartości.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Brak dostępu do tej zawartości</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Poproś autora materiału o przyznanie Ci dostępu,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>a następnie go pobierz.</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>Files cannot be saved in the folder &quot;%1&quot;. Please choose another folder.</source>
        <translation>Nie można zapisywać plików w folderze „%1”. Wybierz inny folder.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Szukaj według utworu, wykonawcy, albumu lub tekstu.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Skopiuj link do muzyki lub filmu i kliknij „%1”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Szukaj według nazwy użytkownika, hashtagu lub dowolnego hasła związanego z interesującym Cię tematem.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;%1&quot; to download.</source>
        <translation>Skopiuj adres URL z TikToka i kliknij „%1”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Wyszukaj dowolny film, który chcesz pobrać.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;%1&quot; to download.</source>
        <translation>Skopiuj link do filmu lub muzyki i kliknij „%1”, aby pobrać.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;%1&quot; to download.</source>
        <translation>Skopiuj link do filmu i kliknij „%1”, aby pobrać.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Wyszukaj dowolne treści, które chcesz pobrać.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Pobieranie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Dodano zdjęcie do folderu lokalnego: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Sprawdź połączenie sieciowe</translation>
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
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>Failed to add.</source>
        <translation>Nie udało się dodać.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Ten film ma kilka wersji językowych (ścieżek dźwiękowych). Wybierz preferowaną.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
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
        <translation>Ponów</translation>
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
        <translation>Historia wyszukiwania</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historia wyszukiwania</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spróbuj innych słów kluczowych lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wpisano nieprawidłowy adres URL lub strona nie jest obsługiwana. &lt;br/&gt;Wpisz słowa kluczowe i spróbuj ponownie lub &lt;span style=&quot;color: %1;&quot;&gt;skontaktuj się z nami &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nie znaleziono wyników</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Ten kanał nie ma filmów.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Ten użytkownik nie opublikował żadnych filmów.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Polubione filmy tego użytkownika są prywatne lub ich brak.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Ten użytkownik nie ma ulubionych.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Zaznaczono</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Nie udało się wczytać niektórych filmów.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Pokaż wszystko &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Brak dalszych wyników</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Pliki zostały już pobrane.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Zaznacz, aby pobrać.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Pobierz hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyśw.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Zaloguj się na konto TikTok, aby wyszukiwać</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Pobranie wymaga zalogowania się w serwisie źródłowym.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ta zawartość jest prywatna lub niedostępna</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoryzuj TikTok, aby włączyć wyszukiwanie w aplikacji i odblokować pobieranie</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>ulubionych, polubionych i prywatnych filmów.</translation>
    </message>
</context>
<context>
    <name>SearchSource</name>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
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
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Pobieranie zbiorcze</translation>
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
        <translation>Pobieranie zbiorcze</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Pobierz playlistę</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Pobierz kanał</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Pobierz konto</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  wideo</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Zarejestruj się za darmo</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Rejestrując się, akceptujesz nasze Warunki korzystania.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Masz już konto? Zaloguj się &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Zarejestrowano.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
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
        <translation>%1 jest już uruchomiony, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>Wait a moment and start %1 again. If it still does not open, end the running %1 (for example in the system monitor) and start it again.</source>
        <translation>Poczekaj chwilę i uruchom %1 ponownie. Jeśli nadal się nie otwiera, zakończ działający %1 (na przykład w monitorze systemu) i uruchom go ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is a link to another place.</source>
        <translation>Nie można uruchomić %1: jego folder danych jest dowiązaniem do innego miejsca.</translation>
    </message>
    <message>
        <source>Move the folder the link leads to into its place (or delete the link to start with an empty library) and start %1 again.</source>
        <translation>Przenieś folder, do którego prowadzi dowiązanie, na jego miejsce (lub usuń dowiązanie, aby zacząć z pustą biblioteką) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder belongs to another account or is no folder.</source>
        <translation>Nie można uruchomić %1: jego folder danych należy do innego konta lub nie jest folderem.</translation>
    </message>
    <message>
        <source>Move it away (an administrator can) and start %1 again.</source>
        <translation>Przenieś go w inne miejsce (może to zrobić administrator) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is open to other accounts, who could change your library there.</source>
        <translation>Nie można uruchomić %1: jego folder danych jest otwarty dla innych kont, które mogłyby tam zmienić Twoją bibliotekę.</translation>
    </message>
    <message>
        <source>%1 can make the folder yours alone (no other account may open it) and start now.</source>
        <translation>%1 może uczynić folder dostępnym tylko dla Ciebie (żadne inne konto go nie otworzy) i uruchomić się teraz.</translation>
    </message>
    <message>
        <source>%1 cannot start: other accounts may change this folder above its data folder and put a folder of theirs in its place:</source>
        <translation>Nie można uruchomić %1: inne konta mogą zmieniać ten folder nad jego folderem danych i podstawić w jego miejsce własny folder:</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder cannot be made or opened.</source>
        <translation>Nie można uruchomić %1: nie można utworzyć ani otworzyć jego folderu danych.</translation>
    </message>
    <message>
        <source>Check that the disk is writable and has room, and start %1 again.</source>
        <translation>Sprawdź, czy dysk jest zapisywalny i ma wolne miejsce, i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>Make private and start</source>
        <translation>Ustaw jako prywatny i uruchom</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>%1 cannot start: its library file is not a file of yours alone (a link, another account&apos;s file, or a file with a second name such as a hard-link backup makes).</source>
        <translation>Nie można uruchomić %1: jego plik biblioteki nie należy wyłącznie do Ciebie (dowiązanie, plik innego konta lub plik z drugą nazwą, jaką tworzy kopia zapasowa z dowiązaniami twardymi).</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot open its library file.</source>
        <translation>Nie można uruchomić %1: nie można otworzyć jego pliku biblioteki.</translation>
    </message>
    <message>
        <source>Put a copy of the file in its place (or move it away to start with an empty library) and start %1 again.</source>
        <translation>Umieść kopię pliku na jego miejscu (lub przenieś go, aby zacząć z pustą biblioteką) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>That folder belongs to another account: have an administrator make it yours and start %1 again.</source>
        <translation>Ten folder należy do innego konta: poproś administratora, by przekazał go Tobie, i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>Take the write right from that folder&apos;s group (for example with &quot;chmod g-w&quot;) and start %1 again.</source>
        <translation>Odbierz grupie tego folderu prawo zapisu (na przykład poleceniem „chmod g-w”) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>Have an administrator check that folder&apos;s access list (for example with &quot;getfacl&quot;) and start %1 again.</source>
        <translation>Poproś administratora o sprawdzenie listy dostępu tego folderu (na przykład poleceniem „getfacl”) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>Take the write right of other accounts and groups out of that folder&apos;s access list (for example with &quot;setfacl -b&quot;) and start %1 again.</source>
        <translation>Usuń prawo zapisu innych kont i grup z listy dostępu tego folderu (na przykład poleceniem „setfacl -b”) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>Take the write right on that folder from every other account (for example with &quot;chmod o-w&quot;) and start %1 again.</source>
        <translation>Odbierz wszystkim innym kontom prawo zapisu w tym folderze (na przykład poleceniem „chmod o-w”) i uruchom %1 ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot read the access list of this folder above its data folder, so other accounts may be able to put a folder of theirs in its place:</source>
        <translation>%1 nie może się uruchomić: nie może odczytać listy dostępu tego folderu nad swoim folderem danych, więc inne konta mogłyby podstawić w jego miejsce własny folder:</translation>
    </message>
    <message>
        <source>Another program keeps %1&apos;s library file locked. Changes waiting to be written: %2. The file:</source>
        <translation>Inny program blokuje plik biblioteki %1. Zmiany oczekujące na zapis: %2. Plik:</translation>
    </message>
    <message>
        <source>Close the program that has the file open (a database viewer left in a transaction does this). %1 writes the changes as soon as it lets go, and keeps them until then, over a quit too.</source>
        <translation>Zamknij program, który ma otwarty ten plik (robi tak na przykład przeglądarka baz danych pozostawiona w trakcie transakcji). %1 zapisze zmiany, gdy tylko plik zostanie zwolniony, a do tego czasu je przechowa, także po zakończeniu działania.</translation>
    </message>
    <message>
        <source>%1 could not write all its changes to its library file before quitting (%2 left): another program keeps it locked.</source>
        <translation>%1 nie mógł zapisać wszystkich zmian w pliku biblioteki przed zakończeniem działania (pozostało: %2): inny program go blokuje.</translation>
    </message>
    <message>
        <source>They could not be kept either, and are lost. Close the program that has the file open before you start %1 again.</source>
        <translation>Nie udało się ich też przechować i zostały utracone. Zamknij program, który ma otwarty ten plik, zanim ponownie uruchomisz %1.</translation>
    </message>
    <message>
        <source>They are kept and written at the next start. Close the program that has the file open before you start %1 again.</source>
        <translation>Są przechowywane i zostaną zapisane przy następnym uruchomieniu. Zamknij program, który ma otwarty ten plik, zanim ponownie uruchomisz %1.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Zakończyć pobieranie transmisji na żywo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Nie przypominaj więcej.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Otwórz nową kartę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Wszystkie strony</translation>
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
        <translation>Wyszukaj lub wklej URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Wklej URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Konto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Pomoc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maksymalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate?</source>
        <translation>Pomożesz nam w tłumaczeniu?</translation>
    </message>
    <message>
        <source>Thank you for your interest.</source>
        <translation>Dziękujemy za zainteresowanie.</translation>
    </message>
    <message>
        <source>We would be happy to see it in your language.</source>
        <translation>Chętnie zobaczymy ją w Twoim języku.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Jak dołączyć?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Wyślij e-mail do naszego zespołu wsparcia, aby otrzymać teksty interfejsu.
2. Przetłumacz je i odeślij do nas.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Pomożesz nam przetłumaczyć %1?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Dziękujemy za zainteresowanie %1. Naszym celem jest, aby oprogramowanie było jak najbardziej dostępne, także dla osób, które nie mówią po angielsku.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>To dla nas zaszczyt mieć społeczność tłumaczy, którzy chętnie pomagają innym. Chętnie zobaczymy %1 w Twoim języku.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Czy chcesz ją teraz zainstalować?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Spróbuj ponownie lub pobierz aktualizację ręcznie z naszej strony.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Używasz nieaktualnej wersji. Zaktualizuj teraz, aby kontynuować. To zajmie tylko chwilę.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Nie udało się uruchomić instalatora z uprawnieniami administratora. Kliknij „Zainstaluj”, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Uruchom w tle</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>Nie udało się zweryfikować aktualizacji, więc nie została zainstalowana. Kliknij „Ponów”, aby pobrać ją ponownie, lub pobierz ją z naszej strony.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Dostępne aktualizacje zostaną automatycznie pobrane i zainstalowane. Możesz też pobrać je ręcznie z naszej strony.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Nie udało się uruchomić instalatora z uprawnieniami administratora. Kliknij „Zainstaluj”, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>Nie udało się zweryfikować aktualizacji, więc nie została zainstalowana. Kliknij „Ponów”, aby pobrać ją ponownie, lub pobierz ją z naszej strony.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij tutaj, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Dostępne aktualizacje zostaną automatycznie pobrane i zainstalowane. Możesz też pobrać je ręcznie z naszej strony.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Pomoc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Przywróć&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maksymalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Pokaż link źródłowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Więcej działań&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Play&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Odtwórz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Więcej działań</translation>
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
        <translation>Znajdź pliki lokalne</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Password is required to access private videos. The 
password is only used to request an access token.</source>
        <translation>Dostęp do prywatnych filmów wymaga hasła. Hasło 
służy tylko do uzyskania tokena dostępu.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Wpisane hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vimeo Password</source>
        <translation>Hasło Vimeo</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Wpisz hasło.</translation>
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
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source> views</source>
        <translation> wyśw.</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Zmień folder zapisu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Trwa pobieranie.&lt;br/&gt;Czy na pewno chcesz zakończyć? Niektóre pliki mogą nie zostać pobrane w całości.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Zamykanie</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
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
        <translation>Za mało miejsca na dysku. Kontynuowanie może spowodować awarię lub niepowodzenie pobierania. Czy chcesz zmienić lokalizację pobierania?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Dysk zapełniony</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Niektóre filmy mogą nie być dostępne w wybranej jakości. Zostaną wtedy pobrane w jakości najbliższej ustawionej.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Wybierz język napisów do pobrania (jeśli są dostępne).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Wybierz język ścieżki dźwiękowej do pobrania (jeśli jest dostępna).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Maks. liczba jednoczesnych pobrań</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Pobieranie z YouTube: wysoka intensywność może zwiększyć szybkość, ale może skutkować tymczasową blokadą IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Pomijaj duplikaty na playlistach i w wynikach wyszukiwania</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Pomijaj pobrane pliki podczas pobierania zbiorczego</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Wznawiaj przerwane pobieranie po uruchomieniu aplikacji</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Pobieraj teksty</translation>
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
        <translation>Zapisuj teksty jako pliki lokalne</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Zapisuj teksty w tagach ID3 (format USLT)</translation>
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
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Lokalizacja pobierania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Zwolnij miejsce na dysku bez usuwania pobranych plików.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ukryj w programie strony dla dorosłych</translation>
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
        <translation>Znajdź pliki lokalne</translation>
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
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Pokazuj powiadomienie po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimalizuj do zasobnika systemowego przy zamykaniu</translation>
    </message>
</context>
<context>
    <name>olvetra_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Dodaj do Converter</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Dodaj do Compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Dodaj do Trimmer</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Dodaj do Merger</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Wklej tutaj adres URL filmu.</translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Pobieraj napisy, jeśli są dostępne</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Ukrywaj miniatury filmów dla dorosłych przy wyszukiwaniu &amp;&amp; pobieraniu</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Lokalizacja pliku: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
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
        <translation>Kliknij, aby wkleić adresy URL</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Opisz problem i dołącz zrzut ekranu, abyśmy mogli pomóc go rozwiązać.</translation>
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
        <translation>🛠️naprawiamy pobieranie z YouTube</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Pobieranie z YouTube jest tymczasowo niedostępne z powodu ostatnich zmian na platformie YouTube.
Pilnie aktualizujemy system, aby jak najszybciej przywrócić tę funkcję. Dziękujemy za cierpliwość.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Rozumiem</translation>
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
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Zaloguj się na konto YouTube i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Napisy/teksty</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Ścieżka dźwiękowa</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Zmień </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
</TS>
