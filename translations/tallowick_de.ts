<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Die Datei ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>Die Datei ist keine Audiodatei, die sich öffnen lässt.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>Das Öffnen der Datei wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Mehrere Dateien in „%1“ werden als „%2“ angezeigt. Bitte benennen Sie sie so um, dass sie sich unterscheiden lassen.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Mp3-Klingelton wird umgewandelt ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>%1 wird erstellt ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>%1 wird erstellt ... %2 %</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Fertig. Möchten Sie den Zielordner öffnen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>Schleife wird vorbereitet ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Auswahl läuft in Schleife: Esc beendet sie.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Schleife beendet.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>der Arbeitsordner %1 kann die Vorschau nicht aufnehmen.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>die Vorschau ist leer.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>die Wiedergabe wurde beendet.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>Die Auswahl kann nicht in Schleife laufen: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Fehler beim Öffnen der Datei: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Alle Audiodateien (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 läuft nicht mehr.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 hat nicht geantwortet. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 kann keine Dateien an %2 senden: Das Modul zum Teilen ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 konnte die Datei nicht an %2 senden: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>Die Klingeltondatei %1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 ist gerade nicht erreichbar. Öffnen Sie KDE Connect auf dem Telefon, prüfen Sie, ob es im selben Netzwerk wie dieser Computer ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 kann nicht der Name einer Datei auf dem Telefon sein.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 zeigt keinen Speicher. Entsperren Sie das Telefon, wählen Sie in seinen USB-Einstellungen „Dateiübertragung“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>Die Verbindung zum Telefon wurde getrennt.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>Der Klingelton konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 ist ein Ordner auf dem Telefon.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 liegt schon im Ordner %2 des Telefons.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>Das Kopieren wurde abgebrochen. Auf dem Telefon ist nichts zurückgeblieben.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>Das Telefon erlaubt kein Schreiben in seinen Ordner %1: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>Der Klingelton konnte nicht auf das Telefon kopiert werden: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>Das Telefon ist voll: %1 braucht %2, frei sind nur %3. Schaffen Sie Platz auf dem Telefon und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>Das Telefon ist voll: %1 braucht %2. Schaffen Sie Platz auf dem Telefon und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>der Encoder ist nicht verfügbar: %1 fehlt oder könnte von anderen Benutzern verändert werden.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>abgebrochen.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>der Encoder konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>der Encoder ist fehlgeschlagen (Exit-Status %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>der Encoder ist nicht verfügbar: Er konnte nicht nach %1 geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>Als Klingelton einrichten</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Tippen Sie auf „Herunterladen“ und bestätigen Sie, falls Safari fragt. Die Datei landet in der App „Dateien“ unter „Downloads“.</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari allein kann daraus keinen Klingelton machen; GarageBand, die kostenlose App von Apple, kann es.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>Beginnen Sie in GarageBand einen neuen Song, öffnen Sie den Loop-Browser, wählen Sie „Dateien“ und holen Sie die Datei aus „Downloads“; ziehen Sie sie auf eine Spur.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>Halten Sie den Song danach unter „Meine Songs“ gedrückt und wählen Sie „Teilen“ → „Klingelton“ → „Exportieren“, dann „Ton verwenden als“ → „Standardklingelton“.</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Namen und Orte der Menüs unterscheiden sich zwischen iOS-Versionen. Manche neueren Versionen bieten für die Datei in der App „Dateien“ auch „Teilen“ → „Als Klingelton verwenden“; wo Ihre das kann, geht es so schneller.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Tippen Sie auf „Herunterladen“. Die Datei landet im Ordner Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Öffnen Sie Einstellungen → Ton → Klingelton. Auf vielen Telefonen (Pixel und andere, ab Android 8) fügt „Meine Töne“ → + die heruntergeladene Datei hinzu.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>Andernfalls verschieben Sie die Datei mit der App „Dateien“ aus Download in den Ordner Ringtones: Die Klingeltonliste zeigt die Dateien dort.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>Die Menünamen unterscheiden sich je nach Hersteller und Android-Version.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Tippen Sie auf „Herunterladen“ und fügen Sie die Datei den Klingeltönen Ihres Telefons hinzu, wie dessen System es erlaubt. Viele Telefone listen die Dateien ihres Ordners Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>Der Titel ist nur %1 lang.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>„%1“ ist keine Zeit: Geben Sie sie als 83.456, 1:23.456 oder 00:01:23.456 ein.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>Der Anfang kann nicht nach dem Ende liegen (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>Das Ende kann nicht vor dem Anfang liegen (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>Ab %1 bleiben vom Titel nur noch %2.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Öffnen Sie zuerst einen Titel: Dann lassen sich seine Zeiten eingeben oder verschieben.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Anfangszeit</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Doppelklick, Eingabetaste oder F2, um eine Zeit einzugeben</translation>
    </message>
</context>
<context>
    <name>SendToPhoneDialog</name>
    <message>
        <source>%1 s</source>
        <extracomment>The ringtone&apos;s length in seconds; %1 is the number</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>An das Telefon senden</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>„%1“, %2 lang</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>Verwenden als:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>Es gibt kein lokales Netzwerk: Dieser Computer hat keine Adresse in einem WLAN oder Heimnetz, die ein Telefon erreichen könnte.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Seite kann nicht bereitgestellt werden: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Richten Sie die Kamera des Telefons auf den Code oder geben Sie die Adresse in seinen Browser ein. Die Seite bietet die passende Datei für das Telefon und die Schritte, mit denen sie zu seinen Tönen kommt.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Noch hat kein Telefon sie abgerufen.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Schließen Sie das Telefon mit einem USB-Kabel an und wählen Sie erneut „An das Telefon senden“, oder verbinden Sie sich mit einem WLAN und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Bereitgestellt, solange dieses Fenster offen ist, höchstens 15 Minuten lang: bis %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Ein Android-Telefon listet sie, sobald sie im Ordner %1 des Telefons liegt.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>An ein iPhone gesendet (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>An ein Android-Telefon gesendet (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>An ein Telefon gesendet (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>Die 15 Minuten sind vorbei: Die Seite wird nicht mehr bereitgestellt. Wählen Sie erneut „An das Telefon senden“, um sie wieder bereitzustellen.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>So kommt sie in die Liste: in den Toneinstellungen des Telefons den Standard-Benachrichtigungston wählen und einen Ton aus Downloads hinzufügen (die Namen sind je nach Hersteller verschieden).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>So kommt sie in die Liste: in der Uhr-App des Telefons einen Wecker öffnen, seinen Ton wählen und einen Ton aus Downloads hinzufügen (die Namen sind je nach Hersteller verschieden).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>So kommt sie in die Liste: in den Toneinstellungen des Telefons den Klingelton wählen und einen Ton aus Downloads hinzufügen (die Namen sind je nach Hersteller verschieden).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Eine Benachrichtigung dauert 1 bis 5 s: diese Auswahl ist länger.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Benachrichtigung schneiden</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>Ein Telefon legt, was es über KDE Connect oder GSConnect erhält, in seinem Ordner Downloads ab. Lassen Sie dieses Fenster offen, bis das Telefon die Datei zeigt.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Kopiere auf %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Auf %1 kopieren</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Sende an %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>An %1 senden</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Auf %1 kopiert (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>„%1“ liegt schon im Ordner %2 des Telefons. Ersetzen?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>An %1 gesendet (Downloads)</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Klingelton-Editor</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Audio-Informationen</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Ausgewählter Abschnitt</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Eigene Klingeltöne schneiden</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Mit „Öffnen“ eine MP3-, WAV- oder WMA-Datei wählen</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Schneidet Klingeltöne aus MP3-, WAV- und WMA-Dateien
und speichert sie als MP3 oder AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Erstellt mit Qt und FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>der Refrain, %n-mal zu hören</numerusform>
            <numerusform>der Refrain, %n-mal zu hören</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>ein wiederholter Teil, %n-mal zu hören</numerusform>
            <numerusform>ein wiederholter Teil, %n-mal zu hören</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>der lauteste Teil</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n Takt bei %2 BPM</numerusform>
            <numerusform>%1, %n Takte bei %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, ohne festen Takt</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>eine kurze Phrase des Refrains, %n-mal zu hören</numerusform>
            <numerusform>eine kurze Phrase des Refrains, %n-mal zu hören</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>eine kurze Phrase eines wiederholten Teils, %n-mal zu hören</numerusform>
            <numerusform>eine kurze Phrase eines wiederholten Teils, %n-mal zu hören</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>eine kurze Phrase des lautesten Teils</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, mit kurzem Ausblenden</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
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
        <translation>Wellenform anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Öffnen Sie zuerst eine Audiodatei: Es gibt keine Auswahl für die Schleife.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>Die Auswahl ist leer: Setzen Sie die Endmarke hinter die Anfangsmarke.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Auswahl in Schleife abspielen	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Mp3-Musikdateien (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>WMA-Dateien (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>„%1“ ist keine Audiodatei, die Tallowick lesen kann (%2).</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Sample Rate: %1</source>
        <extracomment>%1 is the sample rate in Hz</extracomment>
        <translation>Abtastrate: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Kanäle: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Mp3-Musikdatei (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>AMR-Klingelton (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>iPhone-Klingelton (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Ogg-Klingelton (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>Ein Klingelton wird noch umgewandelt. Bitte warten Sie, bis er fertig ist, bevor Sie einen weiteren speichern.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Bitte öffnen Sie zuerst eine Audiodatei: Es gibt noch nichts zu speichern.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>Der Klingelton kann nicht die Datei ersetzen, aus der er geschnitten wird.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Nur .mp3-, .amr-, .m4r- und .ogg-Dateien können geschrieben werden. Bitte wählen Sie einen Namen, der auf .mp3, .amr, .m4r oder .ogg endet.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>iPhone-Klingeltöne dürfen höchstens 40 Sekunden lang sein. Die ersten 40 Sekunden speichern?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Ein- und ausblenden</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Laut machen</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Klingelton vorschlagen</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Klingeltonlänge</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Öffnen Sie zuerst einen Titel: Aus ihm wird der Klingelton vorgeschlagen.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Klingelton wird gesucht ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>Für diese Datei lässt sich kein Klingelton vorschlagen.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Vorschlag %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Anfang: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Vergrößern	Strg++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Verkleinern	Strg+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Ganze Datei zeigen</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Normale Größe	Strg+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>Keine Tonausgabe gefunden: Wiedergabe ohne Ton.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Anfang: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Länge: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Anfang markieren</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Ende markieren</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Auswahl abspielen</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Nach links erweitern</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Nach rechts erweitern</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>Ein Klingelton wird noch umgewandelt. Umwandlung abbrechen und das Fenster schließen?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Links und Rechts bewegen den Abspielcursor, B und E markieren Anfang und Ende</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>Die Auswahl ist leer: Setzen Sie ihr Ende hinter ihren Anfang und speichern Sie dann.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>An das Telefon senden…	Strg+Umschalt+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>Ein Klingelton wird noch umgewandelt. Bitte warten Sie, bis er fertig ist, und senden Sie ihn dann.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Bitte öffnen Sie zuerst eine Audiodatei: Es gibt noch nichts zu senden.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>Die Auswahl ist leer: Setzen Sie ihr Ende hinter ihren Anfang und senden Sie sie dann.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>iPhone-Klingeltöne dürfen höchstens 40 Sekunden lang sein. Die ersten 40 Sekunden senden?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>Der Arbeitsordner %1 kann die Klingeltöne für das Telefon nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>Das Lied wird noch analysiert: versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>Für diese Datei lässt sich keine Benachrichtigung vorschlagen.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>Kein Wiedergabegerät geöffnet</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>Der angegebene Parameter liegt außerhalb des für den Befehl gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>Der Encoder wurde durch das Signal %1 beendet</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Nur .mp3-, .amr-, .m4r- und .ogg-Ziele können geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>Der Encoder ist nicht verfügbar: %1 fehlt oder könnte von anderen Benutzern verändert werden.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Der Encoder konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>Der Encoder ist fehlgeschlagen (Exit-Status %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>Der Encoder hat keine Datei unter %1 geschrieben</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Der Encoder ist nicht verfügbar: Er konnte nicht nach %1 geschrieben werden (%2).</translation>
    </message>
</context>
</TS>
