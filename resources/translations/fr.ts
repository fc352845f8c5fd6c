<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mise à jour&#xa0;: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Rechercher des mises à jour &gt;</translation>
    </message>
    <message>
        <source>%1 official website: </source>
        <translation>Site officiel de %1&#xa0;: </translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 est disponible sur Windows et macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; white-space: nowrap; &quot;&gt;En savoir plus &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AccountDialogSupport</name>
    <message>
        <source>Please enter your email.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Activer votre compte</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Pour activer votre compte, définissez un mot de passe pour l&apos;adresse e-mail enregistrée.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Mot de passe défini.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Lien de partage copié.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Cliquez ici pour sélectionner plusieurs éléments à télécharger.</translation>
    </message>
    <message>
        <source>Select to download</source>
        <translation>Sélectionner pour télécharger</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Découvrez comment télécharger directement depuis le navigateur.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Téléchargez ici de l&apos;audio Hi-Res ou de la vidéo HD.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Lien de partage copié.</translation>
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
        <translation>Sélection</translation>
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
        <translation> vues - </translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Ignorer les fichiers déjà téléchargés</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>Change Default Password</source>
        <translation>Modifier le mot de passe par défaut</translation>
    </message>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Vous êtes actuellement connecté avec le mot de passe par défaut.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Modifiez-le pour protéger votre compte.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modification effectuée.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Le mot de passe ne correspond pas au précédent.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Change email address</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Vous ne pouvez modifier votre adresse e-mail qu&apos;une fois par 
mois. Le mot de passe est requis pour la vérification.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Adresse e-mail actuelle</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Nouvelle adresse e-mail</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Votre adresse e-mail a été modifiée.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Saisissez votre mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Au moins 6 caractères</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>The password does not match the previous one.</source>
        <translation>Le mot de passe ne correspond pas au précédent.</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Avant de quitter</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Le fichier a été téléchargé.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Cliquez pour voir &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadSetting</name>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tâches</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tâches</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tâches</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tâches</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tâches</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Une intensité élevée peut améliorer les performances de téléchargement, mais aussi entraîner un blocage temporaire de votre adresse IP par YouTube.</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Téléchargements YouTube&#xa0;: télécharger trop de vidéos en peu de temps peut entraîner un blocage temporaire de votre adresse IP par YouTube. Nous vous recommandons de limiter le nombre total de téléchargements (par ex. moins de 500 par jour) et de réduire le nombre maximal de téléchargements simultanés (par ex. 3 ou moins).</translation>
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
        <translation>Tout</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A tab&apos;s count while its page is searched: matches of all items.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corriger les tags MP3↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Trouver les paroles↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>statut</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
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
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>DownloadingMoreWd</name>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open link in Browser</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Cette vidéo est privée.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Vous n&apos;avez pas accès à ce contenu.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Download as MP3</source>
        <translation>Télécharger en MP3</translation>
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
        <translation>Téléchargements (</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Téléchargements simultanés&#xa0;:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout suspendre</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Téléchargements YouTube&#xa0;: une intensité élevée peut améliorer la vitesse, mais aussi entraîner un blocage temporaire de l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tâche</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tâches</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tâches</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tâches</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tâches</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tâches</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement des fichiers</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Modification effectuée.</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Votre emplacement de téléchargement actuel est</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Vous pouvez le modifier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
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
        <translation>Durée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Moins de 4 minutes</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 à 20 minutes</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Plus de 20 minutes</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Forget Password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Pas d&apos;inquiétude&#xa0;: nous allons vous envoyer un e-mail pour réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Saisissez votre adresse e-mail enregistrée</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Retour à la connexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Consultez votre boîte de réception ou vos spams pour réinitialiser le mot de passe.</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help
you reset your password.</source>
        <translation>Pas d&apos;inquiétude&#xa0;: nous allons vous envoyer un e-mail
pour réinitialiser votre mot de passe.</translation>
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
        <translation>Vous êtes en mode plein écran. Appuyez sur Échap pour quitter&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The startup setting could not be changed.</source>
        <translation>Impossible de modifier le paramètre de démarrage.</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 Mo de cache supprimés.</translation>
    </message>
    <message>
        <source>%1 MB %2, %3</source>
        <extracomment>%1 the cache size, %2 the words &quot;of cache&quot;, %3 the &quot;clear now&gt;&quot; link</extracomment>
        <translation>%1 Mo %2, %3</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Recherchez par nom d&apos;utilisateur, hashtag ou tout terme lié au sujet qui vous intéresse.</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Recherchez par mots-clés ou collez des URL. Cliquez ensuite sur le bouton de recherche.</translation>
    </message>
    <message>
        <source>Type songs, artists, albums, or lyrics. Then, click on the Search button.</source>
        <translation>Saisissez des titres, des artistes, des albums ou des paroles. Cliquez ensuite sur le bouton de recherche.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur le bouton «&#xa0;MP3&#xa0;» ou «&#xa0;MP4&#xa0;» pour télécharger directement selon vos Paramètres.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP4&quot; or &quot;MP3&quot; button to download directly according to your Settings.</source>
        <translation>Astuce 1. Cliquez sur le bouton «&#xa0;MP4&#xa0;» ou «&#xa0;MP3&#xa0;» pour télécharger directement selon vos Paramètres.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Astuce 2. Cliquez sur le bouton «&#xa0;Télécharger&#xa0;» pour choisir le format et la qualité, puis télécharger.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question&#xa0;? Consultez le &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Comment télécharger</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger&#xa0;?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris&#xa0;!</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, compris.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Cliquez sur «&#xa0;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&#xa0;» pour télécharger en un seul clic. Format et qualité actuels&#xa0;: %1 et %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Comment télécharger depuis les sites pris en charge&#xa0;?</translation>
    </message>
    <message>
        <source>Go to the site you&apos;re interested in.</source>
        <translation>Accédez au site qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the video or audio you want to download.</source>
        <translation>Lancez la lecture de la vidéo ou de l&apos;audio à télécharger.</translation>
    </message>
    <message>
        <source>Click on the download button and then select format and quality.</source>
        <translation>Cliquez sur le bouton de téléchargement, puis choisissez le format et la qualité.</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris&#xa0;!</translation>
    </message>
    <message>
        <source>How to download from sites</source>
        <translation>Comment télécharger depuis les sites</translation>
    </message>
</context>
<context>
    <name>InstallerForm</name>
    <message>
        <source>This copy of %1 was not installed by the system administrator, so it cannot start the update itself. The verified installer has been saved here:</source>
        <translation>Cette copie de %1 n&apos;a pas été installée par l&apos;administrateur système ; elle ne peut donc pas lancer la mise à jour elle-même. Le programme d&apos;installation vérifié a été enregistré ici :</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because accounts other than the system administrator can change %2. The verified installer has been saved here:</source>
        <translation>%1 ne peut pas lancer la mise à jour avec les droits d&apos;administrateur, car des comptes autres que l&apos;administrateur système peuvent modifier %2. Le programme d&apos;installation vérifié a été enregistré ici :</translation>
    </message>
    <message>
        <source>%1 cannot start the update with administrator rights, because its update helper is missing or damaged. The verified installer has been saved here:</source>
        <translation>%1 ne peut pas lancer la mise à jour avec les droits d&apos;administrateur, car son assistant de mise à jour est absent ou endommagé. Le programme d&apos;installation vérifié a été enregistré ici :</translation>
    </message>
</context>
<context>
    <name>LanguageTable</name>
    <message>
        <source>Original Audio</source>
        <translation>Audio d&apos;origine</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>LibraryListPage</name>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Ce titre est déjà dans votre playlist.</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Aucun résultat pour </translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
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
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Email is not registered.</source>
        <translation>Cette adresse e-mail n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Mot de passe oublié &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Nouveau&#xa0;? Inscrivez-vous  &gt;</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Échec de la connexion.</translation>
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
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Supprimer le filigrane</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargés</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une question ? Consultez le &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centre d&apos;aide&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Modifier l&apos;emplacement des fichiers</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Allez sur le site qui vous intéresse.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Lisez la vidéo ou la musique que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Lisez la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Lisez la musique ou la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Cliquez sur Télécharger et choisissez la qualité.</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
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
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;How to download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Comment télécharger&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fast Download button</source>
        <translation>Bouton de téléchargement rapide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Cliquez ici pour télécharger musique &amp; vidéo</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorisez TikTok pour débloquer le téléchargement des favoris, des vidéos aimées et des vidéos privées.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorisez YouTube pour débloquer le téléchargement des vidéos soumises à une limite d&apos;âge, de «&#xa0;À regarder plus tard&#xa0;», des vidéos aimées et des contenus privés.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Rien à analyser. Lancez d&apos;abord la lecture d&apos;une vidéo ou d&apos;un fichier audio.</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Get a quick start guide</source>
        <translation>Consulter le guide de démarrage rapide</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Comment télécharger&#xa0;?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Recherchez par mots-clés ou collez une URL ici</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populaires</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tout afficher&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse on YouTube</source>
        <translation>Parcourir YouTube</translation>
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
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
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
        <translation>Lire la musique</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la playlist</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Voir le lien source</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lire&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;More operations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plus d&apos;actions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Plus d&apos;actions</translation>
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
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers locaux</translation>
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
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Réessayer</translation>
    </message>
    <message>
        <source>Nothing to Show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>The page answered with nothing.
Please try again later.</source>
        <translation>La page n’a rien renvoyé.
Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLE NON PRIS EN CHARGE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ÉCHEC DE L&apos;INITIALISATION</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MAL FORMÉE</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>FONCTION NON INTÉGRÉE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE LE PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE L&apos;HÔTE</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>CONNEXION IMPOSSIBLE</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RÉPONSE DU SERVEUR INATTENDUE</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCÈS DISTANT REFUSÉ</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ÉCHEC D&apos;ACCEPTATION FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RÉPONSE FTP PASS INATTENDUE</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>DÉLAI D&apos;ACCEPTATION FTP DÉPASSÉ</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RÉPONSE FTP PASV INATTENDUE</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMAT FTP 227 INATTENDU</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP&#xa0;: HÔTE INTROUVABLE</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLÈME HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP&#xa0;: IMPOSSIBLE DE DÉFINIR LE TYPE</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FICHIER INCOMPLET</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP&#xa0;: IMPOSSIBLE DE RÉCUPÉRER LE FICHIER</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLÈTE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERREUR DE COMMANDE QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>ERREUR RENVOYÉE PAR HTTP</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERREUR D&apos;ÉCRITURE</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLÈTE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ÉCHEC DE L&apos;ENVOI</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERREUR DE LECTURE</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MÉMOIRE INSUFFISANTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>DÉLAI D&apos;ATTENTE DÉPASSÉ</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLÈTE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ÉCHEC DE LA COMMANDE FTP PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP&#xa0;: IMPOSSIBLE D&apos;UTILISER REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLÈTE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERREUR DE PLAGE</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERREUR HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>REPRISE DU TÉLÉCHARGEMENT IMPOSSIBLE</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBLE DE LIRE LE FICHIER</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP&#xa0;: LIAISON IMPOSSIBLE</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ÉCHEC DE LA RECHERCHE LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLÈTE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FONCTION INTROUVABLE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPU PAR LE RAPPEL</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENT DE FONCTION INCORRECT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLÈTE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ÉCHEC DE L&apos;INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLÈTE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROP DE REDIRECTIONS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPTION INCONNUE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAXE D&apos;OPTION TELNET INCORRECTE</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLÈTE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLÈTE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>AUCUNE RÉPONSE</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTEUR SSL INTROUVABLE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>IMPOSSIBLE DE DÉFINIR LE MOTEUR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERREUR D&apos;ENVOI</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERREUR DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLÈTE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLÈME DE CERTIFICAT SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERREUR DE CHIFFREMENT SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÉCHEC DE LA VÉRIFICATION DU PAIR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ENCODAGE DU CONTENU INCORRECT</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NON VALIDE</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAILLE DE FICHIER DÉPASSÉE</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>ÉCHEC DE L&apos;UTILISATION DE SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ÉCHEC DU REMBOBINAGE À L&apos;ENVOI</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ÉCHEC DE L&apos;INITIALISATION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>CONNEXION REFUSÉE</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP&#xa0;: FICHIER INTROUVABLE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP&#xa0;: AUTORISATION REFUSÉE</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISQUE DISTANT PLEIN</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP&#xa0;: OPÉRATION NON AUTORISÉE</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP&#xa0;: ID DE TRANSFERT INCONNU</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>LE FICHIER DISTANT EXISTE DÉJÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP&#xa0;: UTILISATEUR INCONNU</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ÉCHEC DE LA CONVERSION</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSION REQUISE</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FICHIER DE CERTIFICAT CA SSL INCORRECT</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FICHIER DISTANT INTROUVABLE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERREUR SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ÉCHEC DE LA FERMETURE SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRÊT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FICHIER CRL SSL INCORRECT</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERREUR D&apos;ÉMETTEUR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ÉCHEC DE LA COMMANDE FTP PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERREUR CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERREUR DE SESSION RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTE DE FICHIERS FTP INCORRECTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ÉCHEC DU BLOC DE DONNÉES</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>AUCUNE CONNEXION DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLÉ PUBLIQUE SSL ÉPINGLÉE NE CORRESPOND PAS</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATUT DE CERTIFICAT SSL NON VALIDE</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERREUR DE FLUX HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>APPEL D&apos;API RÉCURSIF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERREUR D&apos;AUTHENTIFICATION</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLÈME HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERREUR D&apos;OUVERTURE DU FICHIER</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERREUR INTERNE</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERREUR DE TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERREUR D&apos;ANALYSE DE L&apos;URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP&#xa0;: REQUÊTE NON VALIDE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP&#xa0;: NON AUTORISÉ</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP&#xa0;: ACCÈS INTERDIT</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP&#xa0;: FICHIER INTROUVABLE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP&#xa0;: RESSOURCE INTERDITE</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP&#xa0;: NON ACCEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP&#xa0;: AUTHENTIFICATION PROXY REQUISE</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP&#xa0;: RESSOURCE PLUS DISPONIBLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP&#xa0;: ÉCHEC DE LA CONDITION PRÉALABLE</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP&#xa0;: URI DE REQUÊTE TROP LONGUE</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP&#xa0;: ERREUR INTERNE DU SERVEUR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP&#xa0;: REQUÊTE NON PRISE EN CHARGE PAR LE SERVEUR</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP&#xa0;: ERREUR DE PASSERELLE</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP&#xa0;: SERVICE INDISPONIBLE</translation>
    </message>
    <message>
        <source>The server could not be found. Check your network connection.</source>
        <translation>Le serveur est introuvable. Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>Could not connect to the server. Check your network connection.</source>
        <translation>Impossible de se connecter au serveur. Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>The connection to the server broke off.</source>
        <translation>La connexion au serveur a été interrompue.</translation>
    </message>
    <message>
        <source>The file could not be saved. Check the download folder and its free space.</source>
        <translation>Impossible d&apos;enregistrer le fichier. Vérifiez le dossier de téléchargement et son espace libre.</translation>
    </message>
    <message>
        <source>The server refused access to this file.</source>
        <translation>Le serveur a refusé l&apos;accès à ce fichier.</translation>
    </message>
    <message>
        <source>The file is no longer on the server.</source>
        <translation>Le fichier n&apos;est plus sur le serveur.</translation>
    </message>
    <message>
        <source>The server has a problem. Please try again later.</source>
        <translation>Le serveur rencontre un problème. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>%1 is a sentence on a failed download, %2 its error code.</extracomment>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>This address is a picture, not a page with video or music.</source>
        <translation>Cette adresse est une image, pas une page avec une vidéo ou de la musique.</translation>
    </message>
    <message>
        <source>This video has no sound, so it cannot be saved as MP3.</source>
        <translation>Cette vidéo n&apos;a pas de son, elle ne peut donc pas être enregistrée en MP3.</translation>
    </message>
    <message>
        <source>This page has only sound, no video.</source>
        <translation>Cette page n&apos;a que du son, pas de vidéo.</translation>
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
        <translation>Aucun fichier pour l&apos;instant</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Essayez de rechercher des mots-clés ou de coller une URL depuis &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Accueil&lt;/span&gt; pour télécharger des fichiers.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Si vous ne trouvez pas le fichier téléchargé, consultez &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Téléchargés&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>NoValidUrlDetected</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>OpenFailureNotice</name>
    <message>
        <source>No program on this computer could open the file
%1
Install a program for this kind of file, or choose one as the default, and try again.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir le fichier
%1
Installez un programme pour ce type de fichier ou choisissez-en un par défaut, puis réessayez.</translation>
    </message>
    <message>
        <source>The folder
%1
could not be opened. Install a file manager, or choose one as the default, and try again.</source>
        <translation>Le dossier
%1
n&apos;a pas pu être ouvert. Installez un gestionnaire de fichiers ou choisissez-en un par défaut, puis réessayez.</translation>
    </message>
    <message>
        <source>No program on this computer could open the address
%1
Install a web browser, or choose one as the default, and try again.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir l&apos;adresse
%1
Installez un navigateur web ou choisissez-en un par défaut, puis réessayez.</translation>
    </message>
    <message>
        <source>The file
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Le fichier
%1
est introuvable. Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>The folder
%1
was not found. It may have been moved, renamed or deleted.</source>
        <translation>Le dossier
%1
est introuvable. Il a peut-être été déplacé, renommé ou supprimé.</translation>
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
        <translation>Analyser l&apos;URL</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please use a valid URL</source>
        <translation>Veuillez utiliser une URL valide</translation>
    </message>
    <message>
        <source>Please do not download repeatedly</source>
        <translation>Ne téléchargez pas plusieurs fois le même fichier</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>Password must be 6-18 characters.</source>
        <translation>Le mot de passe doit comporter 6 à 18 caractères.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>Paste Tips</source>
        <translation>Astuces de collage</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>No valid URL detected. </source>
        <translation>Aucune URL valide détectée. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+&quot; to paste.</source>
        <translation>Copiez un lien de musique ou de vidéo, puis cliquez sur «&#xa0;+&#xa0;» pour le coller.</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Collez l&apos;URL à télécharger</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Collez une URL par ligne. Appuyez sur Entrée pour en ajouter d&apos;autres.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Télécharger en</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Détecter automatiquement les URL du presse-papiers  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Parse URL</source>
        <translation>Analyser l&apos;URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Si la qualité choisie n&apos;est pas disponible, les fichiers seront enregistrés dans la qualité la plus proche.</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Aucune URL valide</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Aucune musique</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>L&apos;audio M4A n&apos;est pas pris en charge sur %1</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Répéter tout</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter le titre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Cannot play this file</source>
        <translation>Lecture impossible</translation>
    </message>
</context>
<context>
    <name>PlayerlistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>File de lecture</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 songs in the playlist</source>
        <translation>Titres dans la playlist&#xa0;: 0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Empty the List&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Poppins&apos;,&apos;PingFangSC-Regular&apos;,&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Vider la liste&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Vider la liste</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>Cette vidéo fait partie d&apos;une playlist. Voulez-vous afficher toute la playlist ou seulement cette vidéo&#xa0;?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Télécharger la vidéo</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Certains liens sont des vidéos faisant partie d&apos;une playlist. Voulez-vous télécharger toute la playlist ou seulement la vidéo&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Play&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Lire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Delete&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Supprimer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message numerus="yes">
        <source>%n songs in the playlist</source>
        <translation>
            <numerusform>Titres dans la playlist&#xa0;: %n</numerusform>
            <numerusform>Titres dans la playlist&#xa0;: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCefBuiltinPages</name>
    <message>
        <source>Browsing data cleared.</source>
        <translation>Données de navigation effacées.</translation>
    </message>
    <message>
        <source>Clear the cache, cookies and browsing history of the built-in browser? You will be signed out of the sites you use in it.</source>
        <translation>Effacer le cache, les cookies et l&apos;historique du navigateur intégré ? Vous serez déconnecté des sites que vous y utilisez.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear browsing data</source>
        <translation>Effacer les données de navigation</translation>
    </message>
</context>
<context>
    <name>QCefDownloadItem</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>clear now&gt;</source>
        <translation>vider maintenant&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de cache</translation>
    </message>
</context>
<context>
    <name>QualityName</name>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Question Text?</source>
        <translation>Texte de la question&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1&#xa0;000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Écrivez votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Indiquez votre adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre adresse e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;adresse e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Envoi réussi</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorisez TikTok pour activer la recherche intégrée et débloquer le téléchargement</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>des favoris, des vidéos aimées et des contenus privés.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Vous ne pouvez télécharger que vos propres favoris.</translation>
    </message>
</context>
<context>
    <name>RequestLoginWdClass</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorisez l&apos;accès pour débloquer le téléchargement des vidéos soumises</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>à une limite d&apos;âge, de «&#xa0;À regarder plus tard&#xa0;», des vidéos aimées et d&apos;autres contenus privés.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Une fois connecté, relancez la recherche pour accéder au contenu.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Vous n&apos;avez pas accès à ce contenu</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Demandez à l&apos;auteur de la mise en ligne de vous donner accès,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>vous pourrez ensuite le télécharger.</translation>
    </message>
</context>
<context>
    <name>SaveFolder</name>
    <message>
        <source>Files cannot be saved in the folder &quot;%1&quot;. Please choose another folder.</source>
        <translation>Impossible d&apos;enregistrer des fichiers dans le dossier « %1 ». Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Recherchez par titre, artiste, album ou paroles.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;%1&quot; to download.</source>
        <translation>Copiez un lien de musique ou de vidéo, puis cliquez sur «&#xa0;%1&#xa0;» pour le télécharger.</translation>
    </message>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Recherchez par nom d&apos;utilisateur, hashtag ou tout terme lié au sujet qui vous intéresse.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;%1&quot; to download.</source>
        <translation>Copiez une URL TikTok, puis cliquez sur «&#xa0;%1&#xa0;» pour la télécharger.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Recherchez la vidéo que vous voulez télécharger.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;%1&quot; to download.</source>
        <translation>Copiez un lien de vidéo ou de musique, puis cliquez sur «&#xa0;%1&#xa0;» pour le télécharger.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;%1&quot; to download.</source>
        <translation>Copiez un lien de vidéo, puis cliquez sur «&#xa0;%1&#xa0;» pour le télécharger.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Recherchez le contenu que vous voulez télécharger.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Échec du téléchargement, veuillez réessayer</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Photo ajoutée au dossier local&#xa0;: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Vérifiez votre connexion réseau</translation>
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
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>Failed to add.</source>
        <translation>Échec de l&apos;ajout.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Cette vidéo existe en plusieurs langues (pistes audio). Choisissez celle que vous préférez.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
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
        <translation>Réessayer</translation>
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
        <translation>Historique des recherches</translation>
    </message>
    <message>
        <source>Search History</source>
        <translation>Historique des recherches</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Essayez d&apos;autres mots-clés ou &lt;span style=&quot;color: %1;&quot;&gt;contactez-nous &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;URL saisie n&apos;est pas valide ou le site n&apos;est pas pris en charge. &lt;br/&gt;Saisissez quelques mots pour réessayer ou &lt;span style=&quot;color: %1;&quot;&gt;contactez-nous &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>This channel has no videos.</source>
        <translation>Cette chaîne ne contient aucune vidéo.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Cet utilisateur n&apos;a publié aucune vidéo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Les vidéos aimées de cet utilisateur sont privées ou inexistantes.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Cet utilisateur n&apos;a aucun favori.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Certaines vidéos n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Tout afficher &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Aucun autre résultat</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Les fichiers sont déjà téléchargés.</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Sélectionnez les éléments à télécharger.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Télécharger le hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Connectez-vous à votre compte TikTok pour effectuer une recherche</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>Le téléchargement nécessite une connexion au site source.</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Ce contenu est privé ou indisponible</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorisez TikTok pour activer la recherche intégrée et débloquer</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>les favoris, les vidéos aimées et les vidéos privées.</translation>
    </message>
</context>
<context>
    <name>SearchSource</name>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Shorts</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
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
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Téléchargement groupé</translation>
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
        <translation>Téléchargement groupé</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Télécharger la playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Télécharger la chaîne</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Télécharger le compte</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vidéo(s)</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Sign Up</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>S&apos;inscrire gratuitement</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>En vous inscrivant, vous acceptez nos conditions d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Vous avez déjà un compte&#xa0;? Connexion &gt;</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Inscription réussie.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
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
        <translation>%1 est déjà en cours d&apos;exécution, mais ne répond pas.</translation>
    </message>
    <message>
        <source>Wait a moment and start %1 again. If it still does not open, end the running %1 (for example in the system monitor) and start it again.</source>
        <translation>Patientez un instant, puis relancez %1. S&apos;il ne s&apos;ouvre toujours pas, arrêtez le %1 en cours (par exemple dans le moniteur système) et relancez-le.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is a link to another place.</source>
        <translation>%1 ne peut pas démarrer : son dossier de données est un lien vers un autre emplacement.</translation>
    </message>
    <message>
        <source>Move the folder the link leads to into its place (or delete the link to start with an empty library) and start %1 again.</source>
        <translation>Déplacez le dossier vers lequel pointe le lien à sa place (ou supprimez le lien pour commencer avec une bibliothèque vide) et relancez %1.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder belongs to another account or is no folder.</source>
        <translation>%1 ne peut pas démarrer : son dossier de données appartient à un autre compte ou n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Move it away (an administrator can) and start %1 again.</source>
        <translation>Déplacez-le ailleurs (un administrateur peut le faire) et relancez %1.</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder is open to other accounts, who could change your library there.</source>
        <translation>%1 ne peut pas démarrer : son dossier de données est ouvert à d&apos;autres comptes, qui pourraient y modifier votre bibliothèque.</translation>
    </message>
    <message>
        <source>%1 can make the folder yours alone (no other account may open it) and start now.</source>
        <translation>%1 peut réserver le dossier à vous seul (aucun autre compte ne pourra l&apos;ouvrir) et démarrer maintenant.</translation>
    </message>
    <message>
        <source>%1 cannot start: other accounts may change this folder above its data folder and put a folder of theirs in its place:</source>
        <translation>%1 ne peut pas démarrer : d&apos;autres comptes peuvent modifier ce dossier au-dessus de son dossier de données et mettre un des leurs à sa place :</translation>
    </message>
    <message>
        <source>%1 cannot start: its data folder cannot be made or opened.</source>
        <translation>%1 ne peut pas démarrer : son dossier de données ne peut être ni créé ni ouvert.</translation>
    </message>
    <message>
        <source>Check that the disk is writable and has room, and start %1 again.</source>
        <translation>Vérifiez que le disque est accessible en écriture et dispose d&apos;espace, puis relancez %1.</translation>
    </message>
    <message>
        <source>Make private and start</source>
        <translation>Rendre privé et démarrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 cannot start: its library file is not a file of yours alone (a link, another account&apos;s file, or a file with a second name such as a hard-link backup makes).</source>
        <translation>%1 ne peut pas démarrer : son fichier de bibliothèque n&apos;est pas à vous seul (un lien, le fichier d&apos;un autre compte, ou un fichier doté d&apos;un second nom, comme en crée une sauvegarde par liens physiques).</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot open its library file.</source>
        <translation>%1 ne peut pas démarrer : il ne peut pas ouvrir son fichier de bibliothèque.</translation>
    </message>
    <message>
        <source>Put a copy of the file in its place (or move it away to start with an empty library) and start %1 again.</source>
        <translation>Mettez une copie du fichier à sa place (ou déplacez-le pour commencer avec une bibliothèque vide) et relancez %1.</translation>
    </message>
    <message>
        <source>That folder belongs to another account: have an administrator make it yours and start %1 again.</source>
        <translation>Ce dossier appartient à un autre compte : demandez à un administrateur de vous l&apos;attribuer et relancez %1.</translation>
    </message>
    <message>
        <source>Take the write right from that folder&apos;s group (for example with &quot;chmod g-w&quot;) and start %1 again.</source>
        <translation>Retirez le droit d&apos;écriture au groupe de ce dossier (par exemple avec « chmod g-w ») et relancez %1.</translation>
    </message>
    <message>
        <source>Have an administrator check that folder&apos;s access list (for example with &quot;getfacl&quot;) and start %1 again.</source>
        <translation>Demandez à un administrateur de vérifier la liste d&apos;accès de ce dossier (par exemple avec « getfacl ») et relancez %1.</translation>
    </message>
    <message>
        <source>Take the write right of other accounts and groups out of that folder&apos;s access list (for example with &quot;setfacl -b&quot;) and start %1 again.</source>
        <translation>Retirez le droit d&apos;écriture des autres comptes et groupes de la liste d&apos;accès de ce dossier (par exemple avec « setfacl -b ») et relancez %1.</translation>
    </message>
    <message>
        <source>Take the write right on that folder from every other account (for example with &quot;chmod o-w&quot;) and start %1 again.</source>
        <translation>Retirez le droit d&apos;écriture sur ce dossier à tous les autres comptes (par exemple avec « chmod o-w ») et relancez %1.</translation>
    </message>
    <message>
        <source>%1 cannot start: it cannot read the access list of this folder above its data folder, so other accounts may be able to put a folder of theirs in its place:</source>
        <translation>%1 ne peut pas démarrer : il ne peut pas lire la liste d&apos;accès de ce dossier au-dessus de son dossier de données ; d&apos;autres comptes pourraient donc mettre un des leurs à sa place :</translation>
    </message>
    <message>
        <source>Another program keeps %1&apos;s library file locked. Changes waiting to be written: %2. The file:</source>
        <translation>Un autre programme garde verrouillé le fichier de bibliothèque de %1. Modifications en attente d&apos;écriture : %2. Le fichier :</translation>
    </message>
    <message>
        <source>Close the program that has the file open (a database viewer left in a transaction does this). %1 writes the changes as soon as it lets go, and keeps them until then, over a quit too.</source>
        <translation>Fermez le programme qui a ouvert le fichier (c&apos;est le cas d&apos;un visualiseur de base de données resté au milieu d&apos;une transaction). %1 écrit les modifications dès que ce programme libère le fichier, et les conserve d&apos;ici là, même si vous quittez.</translation>
    </message>
    <message>
        <source>%1 could not write all its changes to its library file before quitting (%2 left): another program keeps it locked.</source>
        <translation>%1 n&apos;a pas pu écrire toutes ses modifications dans son fichier de bibliothèque avant de quitter (%2 restantes) : un autre programme le garde verrouillé.</translation>
    </message>
    <message>
        <source>They could not be kept either, and are lost. Close the program that has the file open before you start %1 again.</source>
        <translation>Elles n&apos;ont pas pu être conservées non plus et sont perdues. Fermez le programme qui a ouvert le fichier avant de relancer %1.</translation>
    </message>
    <message>
        <source>They are kept and written at the next start. Close the program that has the file open before you start %1 again.</source>
        <translation>Elles sont conservées et seront écrites au prochain démarrage. Fermez le programme qui a ouvert le fichier avant de relancer %1.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Arrêter le téléchargement du direct&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Ne plus me le rappeler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Open a new tab&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Ouvrir un nouvel onglet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Tous les sites</translation>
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
        <translation>Rechercher ou coller une URL</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Paste URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Coller l&apos;URL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l&apos;URL</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Account&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Compte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Help&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Aide&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Réduire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333;&quot;&gt;Agrandir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TranslateHelpDialog</name>
    <message>
        <source>Can you help us translate?</source>
        <translation>Pouvez-vous nous aider à traduire&#xa0;?</translation>
    </message>
    <message>
        <source>Thank you for your interest.</source>
        <translation>Merci de votre intérêt.</translation>
    </message>
    <message>
        <source>We would be happy to see it in your language.</source>
        <translation>Nous serions ravis de le voir dans votre langue.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Comment participer&#xa0;?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the UI copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Envoyez un e-mail à notre équipe d&apos;assistance pour obtenir les textes de l&apos;interface.
2. Traduisez-les et renvoyez-les-nous.</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>Can you help us translate %1?</source>
        <translation>Pouvez-vous nous aider à traduire %1&#xa0;?</translation>
    </message>
    <message>
        <source>Thank you for your interest in %1. It has been our goal to make our software as accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Merci de votre intérêt pour %1. Notre objectif est de rendre notre logiciel aussi accessible que possible, afin que les personnes qui ne parlent pas anglais puissent l&apos;utiliser.</translation>
    </message>
    <message>
        <source>It&apos;s an honor to have a community of translators that enjoy helping others to understand it. We would be happy to see %1 in your language.</source>
        <translation>C&apos;est un honneur d&apos;avoir une communauté de traducteurs qui aiment aider les autres à le comprendre. Nous serions ravis de voir %1 dans votre langue.</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>UcNormalLicense</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>UcPro</name>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Une nouvelle version %1 est disponible. Voulez-vous mettre à jour maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Please try again, or you can manually download updates from our website.</source>
        <translation>Réessayez ou téléchargez manuellement les mises à jour depuis notre site web.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>You are using an outdated version. Please update now to continue. It only takes a few moments.</source>
        <translation>Vous utilisez une version obsolète. Mettez à jour maintenant pour continuer. Cela ne prend que quelques instants.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Vous utilisez la dernière version %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Impossible de lancer le programme d&apos;installation avec les droits d&apos;administrateur. Cliquez sur «&#xa0;Installer&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>En arrière-plan</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée et n&apos;a donc pas été installée. Cliquez sur «&#xa0;Réessayer&#xa0;» pour la télécharger à nouveau, ou téléchargez-la depuis notre site web.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Les mises à jour disponibles seront téléchargées et installées automatiquement. Vous pouvez aussi les télécharger manuellement depuis notre site web.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>The installer could not be started with administrator rights. Click &quot;Install&quot; to try again.</source>
        <translation>Impossible de lancer le programme d&apos;installation avec les droits d&apos;administrateur. Cliquez sur «&#xa0;Installer&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>The update could not be verified, so it was not installed. Click &quot;Retry&quot; to download it again, or download it from our website.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée et n&apos;a donc pas été installée. Cliquez sur «&#xa0;Réessayer&#xa0;» pour la télécharger à nouveau, ou téléchargez-la depuis notre site web.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Downloading Updates</source>
        <translation>Téléchargement des mises à jour</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Cliquez ici pour télécharger &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Available updates will be downloaded and installed automatically, or you can manually download updates from our website.</source>
        <translation>Les mises à jour disponibles seront téléchargées et installées automatiquement. Vous pouvez aussi les télécharger manuellement depuis notre site web.</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Quitter fermera %1 et arrêtera la mise à jour. 
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Aide&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Réduire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Restaurer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Agrandir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;,&apos;Arial&apos;; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Open file Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>View source link</source>
        <translation>Voir le lien source</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plus d&apos;actions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Play&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lire&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>More operations</source>
        <translation>Plus d&apos;actions</translation>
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
        <translation>Rechercher des fichiers locaux</translation>
    </message>
</context>
<context>
    <name>VimeoPwdDialog</name>
    <message>
        <source>Password is required to access private videos. The 
password is only used to request an access token.</source>
        <translation>Un mot de passe est requis pour accéder aux vidéos privées. Le 
mot de passe sert uniquement à demander un jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>The password you entered is incorrect. Please try again.</source>
        <translation>Le mot de passe saisi est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vimeo Password</source>
        <translation>Mot de passe Vimeo</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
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
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source> views</source>
        <translation> vues</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Modifier le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Téléchargement en cours.&lt;br/&gt;Voulez-vous vraiment quitter&#xa0;? Le téléchargement ou la récupération des données de certains fichiers risque d&apos;échouer.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>check update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Vous êtes à jour&#xa0;!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>Close Tip Dialog</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>You want to:</source>
        <translation>Vous souhaitez&#xa0;:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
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
        <translation>Espace disque insuffisant. Continuer peut provoquer un plantage ou l&apos;échec du téléchargement. Voulez-vous modifier le dossier de téléchargement&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Disk Full Dialog</source>
        <translation>Disque plein</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Téléchargement en un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Certaines vidéos peuvent ne pas être disponibles dans la qualité choisie. Elles seront alors téléchargées dans la qualité la plus proche.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Choisissez la langue des sous-titres à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Choisissez la langue audio à télécharger (si disponible).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Téléchargements simultanés</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Téléchargements YouTube&#xa0;: une intensité élevée peut améliorer la vitesse, mais aussi entraîner un blocage temporaire de l&apos;adresse IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Ignorer les doublons dans les playlists et les résultats de recherche</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Ignorer les fichiers déjà téléchargés lors d&apos;un téléchargement groupé</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Reprendre les téléchargements interrompus au démarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Télécharger les paroles</translation>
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
        <translation>Enregistrer les paroles dans des fichiers locaux</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Enregistrer les paroles dans les tags ID3 (format USLT)</translation>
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
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libérez de l&apos;espace disque sans supprimer les fichiers téléchargés.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Lancer le programme au démarrage</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Masquer les sites pour adultes dans le programme</translation>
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
        <translation>Rechercher des fichiers locaux</translation>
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
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Afficher une notification à la fin du téléchargement</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Réduire dans la zone de notification à la fermeture de l&apos;application</translation>
    </message>
</context>
<context>
    <name>olvetra_menuClass</name>
    <message>
        <source>Add to Converter</source>
        <translation>Ajouter au convertisseur</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Ajouter au compresseur</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Ajouter au découpeur</translation>
    </message>
    <message>
        <source>Add to Merger</source>
        <translation>Ajouter au fusionneur</translation>
    </message>
</context>
<context>
    <name>parseWindow</name>
    <message>
        <source>Downloader</source>
        <translation>Téléchargeur</translation>
    </message>
    <message>
        <source>Paste video URL here.</source>
        <translation>Collez l&apos;URL de la vidéo ici.</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Télécharger les sous-titres si disponibles</translation>
    </message>
    <message>
        <source>Hide thumbnails of adult videos when search &amp;&amp; downloading</source>
        <translation>Masquer les miniatures des vidéos pour adultes lors de la recherche &amp;&amp; du téléchargement</translation>
    </message>
    <message>
        <source>File Location: </source>
        <translation>Emplacement&#xa0;: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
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
        <translation>Cliquez pour coller une ou plusieurs URL</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Décrivez votre problème et joignez une capture d&apos;écran afin que nous puissions vous aider à le résoudre.</translation>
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
        <translation>🛠️réparation des téléchargements YouTube</translation>
    </message>
    <message>
        <source>YouTube downloads are temporarily unavailable due to recent changes on the YouTube platform.
We&apos;re urgently updating our system to restore this feature ASAP. Thanks for your patience.</source>
        <translation>Les téléchargements YouTube sont temporairement indisponibles en raison de modifications récentes de la plateforme YouTube.
Nous mettons à jour notre système en urgence pour rétablir cette fonction au plus vite. Merci de votre patience.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Compris</translation>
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
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Connectez-vous à votre compte YouTube et réessayez.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Sous-titres/Paroles</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </source>
        <translation>C:/Users/Administrator/AppData/Local/Brantoli/storage/ </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
</context>
</TS>
