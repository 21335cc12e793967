<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Le fichier n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>Le fichier n’est pas un fichier audio qui peut être ouvert.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>L’ouverture du fichier a été annulée.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Plusieurs fichiers de « %1 » s’affichent sous le nom « %2 ». Veuillez les renommer pour pouvoir les distinguer.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Conversion de la sonnerie Mp3 ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>Création de %1 ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Échec de l’exportation.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>Création de %1 ... %2 %</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Terminé. Voulez-vous ouvrir le dossier de destination ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>Préparation de la boucle ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Sélection en boucle : Échap pour arrêter.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Lecture en boucle arrêtée.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>le dossier de travail %1 ne peut pas accueillir l’aperçu.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>l’aperçu est vide.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>la lecture s’est arrêtée.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>Impossible de lire la sélection en boucle : %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Erreur à l’ouverture du fichier : %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Tous les fichiers audio (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 ne fonctionne plus.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 n’a pas répondu. Réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 ne peut pas envoyer de fichiers à %2 : son module Partage est désactivé.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 n’a pas pu envoyer le fichier à %2 : %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>Le fichier de la sonnerie %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 est injoignable pour le moment. Ouvrez KDE Connect sur le téléphone, vérifiez qu’il est sur le même réseau que cet ordinateur, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 ne peut pas être le nom d’un fichier sur le téléphone.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 ne montre aucun stockage. Déverrouillez le téléphone, choisissez « Transfert de fichiers » dans ses réglages USB, puis réessayez.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>Le téléphone a été déconnecté.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>La sonnerie n’a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 est un dossier sur le téléphone.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 se trouve déjà dans le dossier %2 du téléphone.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>La copie a été annulée. Rien n’est resté sur le téléphone.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>Le téléphone n’autorise pas l’écriture dans son dossier %1 : %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>La sonnerie n’a pas pu être copiée sur le téléphone : %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>Le téléphone est plein : %1 a besoin de %2 et seuls %3 sont libres. Libérez de la place sur le téléphone, puis réessayez.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>Le téléphone est plein : %1 a besoin de %2. Libérez de la place sur le téléphone, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>l’encodeur n’est pas disponible : %1 est absent ou pourrait être modifié par d’autres utilisateurs.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>interrompu.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>l’encodeur n’a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>l’encodeur a échoué (code de sortie %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>l’encodeur n’est pas disponible : il n’a pas pu être écrit dans %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>L’ajouter à vos sonneries</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Touchez Télécharger et confirmez si Safari le demande. Le fichier arrive dans l’app Fichiers, dans Téléchargements.</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari ne peut pas en faire une sonnerie tout seul ; GarageBand, l’app gratuite d’Apple, le peut.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>Dans GarageBand, commencez un nouveau morceau, ouvrez le navigateur de boucles, choisissez Fichiers et importez le fichier depuis Téléchargements ; faites-le glisser sur une piste.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>De retour dans Mes morceaux, maintenez le doigt sur le morceau, choisissez Partager → Sonnerie → Exporter, puis Utiliser le son comme → Sonnerie standard.</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Le nom et la place des menus varient selon les versions d’iOS. Certaines versions récentes proposent aussi Partager → Utiliser comme sonnerie pour le fichier dans l’app Fichiers ; si la vôtre le fait, c’est plus rapide.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Touchez Télécharger. Le fichier arrive dans le dossier Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Ouvrez Paramètres → Son → Sonnerie du téléphone. Sur de nombreux téléphones (Pixel et d’autres, Android 8 ou ultérieur), Mes sons → + ajoute le fichier téléchargé.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>Sinon, déplacez le fichier de Download vers le dossier Ringtones avec l’app Fichiers : la liste des sonneries affiche les fichiers qui s’y trouvent.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>Le nom des menus varie selon le fabricant et la version d’Android.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Touchez Télécharger, puis ajoutez le fichier aux sonneries de votre téléphone comme son système le permet. De nombreux téléphones listent les fichiers de leur dossier Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>Le morceau ne dure que %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>« %1 » n’est pas un temps valide : saisissez-le sous la forme 83.456, 1:23.456 ou 00:01:23.456.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>Le début ne peut pas se situer après la fin (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>La fin ne peut pas se situer avant le début (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>À partir de %1, il ne reste que %2 du morceau.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Ouvrez d’abord un morceau : ses temps pourront alors être saisis ou ajustés.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Double-cliquez, ou appuyez sur Entrée ou F2, pour saisir un temps</translation>
    </message>
</context>
<context>
    <name>SendToPhoneDialog</name>
    <message>
        <source>%1 s</source>
        <extracomment>The ringtone&apos;s length in seconds; %1 is the number</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Envoyer au téléphone</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>« %1 », durée %2</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>L’utiliser comme :</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>Il n’y a pas de réseau local : cet ordinateur n’a aucune adresse sur un réseau Wi-Fi ou domestique qu’un téléphone pourrait joindre.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La page ne peut pas être servie : %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Visez le code avec l’appareil photo du téléphone, ou saisissez l’adresse dans son navigateur. La page propose le bon fichier pour le téléphone et les étapes pour l’ajouter à ses sonneries.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Aucun téléphone ne l’a encore récupérée.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Branchez le téléphone avec un câble USB et choisissez de nouveau « Envoyer au téléphone », ou connectez-vous à un réseau Wi-Fi et réessayez.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Servie tant que cette fenêtre est ouverte, 15 minutes au plus : jusqu’à %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Un téléphone Android la liste dès qu’elle se trouve dans son dossier %1.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>Envoyée à un iPhone (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Envoyée à un téléphone Android (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>Envoyée à un téléphone (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>Les 15 minutes sont écoulées : la page n’est plus servie. Choisissez de nouveau « Envoyer au téléphone » pour la servir à nouveau.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Pour l’ajouter à la liste : dans les réglages de son du téléphone, choisissez le son de notification par défaut et ajoutez un son depuis Téléchargements (les noms varient selon le fabricant).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Pour l’ajouter à la liste : dans l’application Horloge du téléphone, ouvrez une alarme, choisissez sa sonnerie et ajoutez un son depuis Téléchargements (les noms varient selon le fabricant).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>Pour l’ajouter à la liste : dans les réglages de son du téléphone, choisissez la sonnerie du téléphone et ajoutez un son depuis Téléchargements (les noms varient selon le fabricant).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Une notification dure de 1 à 5 s : cette sélection est plus longue.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Découper une notification</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>Un téléphone range ce qu’il reçoit par KDE Connect ou GSConnect dans son dossier Téléchargements. Gardez cette fenêtre ouverte jusqu’à ce que le téléphone affiche le fichier.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copie vers %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copier sur %1</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Envoi à %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Envoyer à %1</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Copiée sur %1 (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>« %1 » se trouve déjà dans le dossier %2 du téléphone. Le remplacer ?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Envoyée à %1 (Téléchargements)</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Éditeur de sonneries</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Informations audio</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Segment sélectionné</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Découpez vos propres sonneries</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Cliquez sur « Ouvrir » pour choisir un fichier MP3, WAV ou WMA</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Découpe des sonneries dans des fichiers MP3, WAV et WMA
et les enregistre en MP3 ou AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Réalisé avec Qt et FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>le refrain, entendu %n fois</numerusform>
            <numerusform>le refrain, entendu %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>un passage répété, entendu %n fois</numerusform>
            <numerusform>un passage répété, entendu %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>le passage le plus fort</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n mesure à %2 BPM</numerusform>
            <numerusform>%1, %n mesures à %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, sans tempo fixe</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>une courte phrase du refrain, entendue %n fois</numerusform>
            <numerusform>une courte phrase du refrain, entendue %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>une courte phrase d’un passage répété, entendue %n fois</numerusform>
            <numerusform>une courte phrase d’un passage répété, entendue %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>une courte phrase du passage le plus fort</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, avec un court fondu de sortie</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( Version %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>Afficher la forme d’onde</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Ouvrez d’abord un fichier audio : aucune sélection à lire en boucle.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>La sélection est vide : placez le repère de fin après celui de début.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Lire la sélection en boucle	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Fichiers musicaux Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers Wave (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>Fichiers WMA (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Nom de fichier : </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>« %1 » n’est pas un fichier audio que Tallowick peut lire (%2).</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Sample Rate: %1</source>
        <extracomment>%1 is the sample rate in Hz</extracomment>
        <translation>Échantillonnage : %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Débit : %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Canaux : %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Fichier musical Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>Sonnerie AMR (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>Sonnerie iPhone (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Sonnerie Ogg (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>Une sonnerie est encore en cours de conversion. Veuillez attendre la fin avant d’en enregistrer une autre.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Veuillez d’abord ouvrir un fichier audio : il n’y a encore rien à enregistrer.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>La sonnerie ne peut pas remplacer le fichier dont elle est extraite.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Seuls les fichiers .mp3, .amr, .m4r et .ogg peuvent être écrits. Veuillez choisir un nom se terminant par .mp3, .amr, .m4r ou .ogg.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>Les sonneries iPhone durent au plus 40 secondes. Enregistrer les 40 premières secondes ?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Fondu en entrée et en sortie</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Amplifier</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Suggérer une sonnerie</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Durée de la sonnerie</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Ouvrez d’abord un morceau : la sonnerie y sera choisie.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Recherche de la sonnerie ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>Aucune sonnerie ne peut être suggérée pour ce fichier.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Suggestion %1 - %2 : %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Fin : %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Longueur : %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Position : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Zoom avant	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Zoom arrière	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Afficher tout le fichier</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Zoom normal	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>Aucune sortie audio trouvée : lecture sans son.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom de fichier :</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Échantillonnage :</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Longueur : </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Marquer le début</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Marquer la fin</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Lire la sélection</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Étendre à gauche</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Étendre à droite</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Position : </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>Une sonnerie est encore en cours de conversion. Arrêter la conversion et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Gauche et Droite déplacent le curseur de lecture, B et E marquent le début et la fin</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>La sélection est vide : placez sa fin après son début, puis enregistrez.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>Envoyer au téléphone…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>Une sonnerie est encore en cours de conversion. Veuillez attendre la fin, puis envoyez-la.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Veuillez d’abord ouvrir un fichier audio : il n’y a encore rien à envoyer.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>La sélection est vide : placez sa fin après son début, puis envoyez-la.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>Les sonneries iPhone durent au plus 40 secondes. Envoyer les 40 premières secondes ?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>Le dossier de travail %1 ne peut pas recevoir les sonneries pour le téléphone.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>Le morceau est encore en cours d’analyse : réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>Aucune notification ne peut être suggérée pour ce fichier.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique de lecture ouvert</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>Le paramètre indiqué est hors des limites de la commande indiquée.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d’erreur inconnu</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>L’encodeur a été arrêté par le signal %1</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Seules les cibles .mp3, .amr, .m4r et .ogg peuvent être écrites : %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>L’encodeur n’est pas disponible : %1 est absent ou pourrait être modifié par d’autres utilisateurs.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>L’encodeur n’a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>L’encodeur a échoué (code de sortie %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>L’encodeur n’a écrit aucun fichier à l’emplacement %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>L’encodeur n’est pas disponible : il n’a pas pu être écrit dans %1 (%2).</translation>
    </message>
</context>
</TS>
