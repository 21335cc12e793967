<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Il file non è un file regolare.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>Il file non è un file audio che si possa aprire.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>L&apos;apertura del file è stata annullata.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Più file in «%1» vengono mostrati come «%2». Rinominarli in modo da poterli distinguere.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Conversione della suoneria Mp3 ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>Generazione di %1 ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>Generazione di %1 ... %2%</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Completato. Aprire la cartella di destinazione?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>Preparazione del ciclo ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Selezione in ciclo: Esc per fermare.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Riproduzione in ciclo fermata.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>la cartella di lavoro %1 non può contenere l&apos;anteprima.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>l&apos;anteprima è vuota.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>la riproduzione si è fermata.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>Impossibile riprodurre la selezione in ciclo: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Errore nell&apos;apertura del file: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Tutti i file audio (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 non è più in esecuzione.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 non ha risposto. Riprova.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 non può inviare file a %2: il suo plugin Condividi è disattivato.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 non è riuscito a inviare il file a %2: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>Il file della suoneria %1 non si trova.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 non è raggiungibile ora. Apri KDE Connect sul telefono, controlla che sia sulla stessa rete di questo computer e riprova.</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 non può essere il nome di un file sul telefono.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 non mostra alcuna memoria. Sblocca il telefono, scegli Trasferimento file nelle sue impostazioni USB e riprova.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>Il telefono è stato scollegato.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>Non è stato possibile leggere la suoneria: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 è una cartella sul telefono.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 è già nella cartella %2 del telefono.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>La copia è stata annullata. Sul telefono non è rimasto nulla.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>Il telefono non consente di scrivere nella sua cartella %1: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>Non è stato possibile copiare la suoneria sul telefono: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>Il telefono è pieno: %1 richiede %2 e solo %3 sono liberi. Libera spazio sul telefono e riprova.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>Il telefono è pieno: %1 richiede %2. Libera spazio sul telefono e riprova.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>il codificatore non è disponibile: %1 manca o potrebbe essere modificato da altri utenti.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>interrotto.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>impossibile avviare il codificatore: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>il codificatore non è riuscito (stato di uscita %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>il codificatore non è disponibile: non è stato possibile scriverlo in %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>Aggiungerla alle suonerie</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Toccare Scarica e confermare se Safari lo chiede. Il file finisce nell&apos;app File, in Download.</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari da solo non può farne una suoneria; GarageBand, l&apos;app gratuita di Apple, sì.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>In GarageBand, creare un nuovo brano, aprire il browser dei loop, scegliere File e importare il file da Download; trascinarlo su una traccia.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>Tornati in I miei brani, tenere premuto il brano, scegliere Condividi → Suoneria → Esporta, poi Usa suono come → Suoneria standard.</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Nomi e posizione dei menu cambiano tra le versioni di iOS. Alcune versioni recenti offrono anche Condividi → Usa come suoneria per il file nell&apos;app File; se la propria lo fa, è più rapido.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Toccare Scarica. Il file finisce nella cartella Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Aprire Impostazioni → Suono → Suoneria telefono. Su molti telefoni (Pixel e altri, Android 8 o successivo) I miei suoni → + aggiunge il file scaricato.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>Altrimenti spostare il file da Download alla cartella Ringtones con l&apos;app File: l&apos;elenco delle suonerie mostra i file che vi si trovano.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>I nomi dei menu cambiano secondo il produttore e la versione di Android.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Toccare Scarica, poi aggiungere il file alle suonerie del telefono come il suo sistema consente. Molti telefoni elencano i file della propria cartella Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>Il brano dura solo %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>«%1» non è un tempo valido: scriverlo come 83.456, 1:23.456 o 00:01:23.456.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>L&apos;inizio non può essere dopo la fine (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>La fine non può essere prima dell&apos;inizio (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>Da %1 al brano restano solo %2.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Aprire prima un brano: poi i suoi tempi si potranno scrivere o spostare.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Tempo di inizio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Tempo di fine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Doppio clic, o premere Invio o F2, per scrivere un tempo</translation>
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
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Invia al telefono</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>«%1», durata %2</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>Usarla come:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>Non c&apos;è una rete locale: questo computer non ha alcun indirizzo su una rete Wi-Fi o domestica che un telefono possa raggiungere.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossibile servire la pagina: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Inquadrare il codice con la fotocamera del telefono, oppure digitare l&apos;indirizzo nel suo browser. La pagina offre il file giusto per il telefono e i passaggi per aggiungerlo ai suoi suoni.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Nessun telefono l&apos;ha ancora scaricata.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Collegare il telefono con un cavo USB e scegliere di nuovo «Invia al telefono», oppure connettersi a una rete Wi-Fi e riprovare.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Servita finché questa finestra è aperta, per al massimo 15 minuti: fino alle %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Un telefono Android la elenca non appena si trova nella sua cartella %1.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>Inviata a un iPhone (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Inviata a un telefono Android (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>Inviata a un telefono (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>I 15 minuti sono trascorsi: la pagina non viene più servita. Scegliere di nuovo «Invia al telefono» per servirla ancora.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Per aggiungerla all’elenco: nelle impostazioni audio del telefono, scegli il suono di notifica predefinito e aggiungi un suono da Download (i nomi variano secondo il produttore).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Per aggiungerla all’elenco: nell’app Orologio del telefono, apri una sveglia, scegli il suo suono e aggiungi un suono da Download (i nomi variano secondo il produttore).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>Per aggiungerla all’elenco: nelle impostazioni audio del telefono, scegli la suoneria del telefono e aggiungi un suono da Download (i nomi variano secondo il produttore).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Una notifica dura da 1 a 5 s: questa selezione è più lunga.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Taglia una notifica</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>Un telefono mette ciò che riceve tramite KDE Connect o GSConnect nella sua cartella Download. Tieni aperta questa finestra finché il telefono non mostra il file.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copia su %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copia su %1</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Invio a %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Invia a %1</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Copiata su %1 (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>«%1» è già nella cartella %2 del telefono. Sostituirlo?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Inviata a %1 (Download)</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Editor di suonerie</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Informazioni audio</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Segmento selezionato</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Crea le tue suonerie</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Fare clic su «Apri» per scegliere un file MP3, WAV o WMA</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Ricava suonerie da file MP3, WAV e WMA
e le salva come MP3 o AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Realizzato con Qt e FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>il ritornello, che si sente %n volta</numerusform>
            <numerusform>il ritornello, che si sente %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>una parte ripetuta, che si sente %n volta</numerusform>
            <numerusform>una parte ripetuta, che si sente %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>la parte più forte</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n battuta a %2 BPM</numerusform>
            <numerusform>%1, %n battute a %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, senza tempo fisso</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>una breve frase del ritornello, che si sente %n volta</numerusform>
            <numerusform>una breve frase del ritornello, che si sente %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>una breve frase di una parte ripetuta, che si sente %n volta</numerusform>
            <numerusform>una breve frase di una parte ripetuta, che si sente %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>una breve frase della parte più forte</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, con una breve dissolvenza in chiusura</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( Versione %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>Mostra la forma d&apos;onda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Aprire prima un file audio: non c&apos;è alcuna selezione da ripetere.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>La selezione è vuota: mettere l&apos;indicatore di fine dopo quello di inizio.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Riproduci la selezione in ciclo	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>File musicali Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>File Wave (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>File WMA (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>«%1» non è un file audio che Tallowick possa leggere (%2).</translation>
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
        <translation>Campionamento: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Durata: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Bitrate: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Canali: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>File musicale Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>Suoneria AMR (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>Suoneria iPhone (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Suoneria Ogg (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>È ancora in corso la conversione di una suoneria. Attendere che finisca prima di salvarne un&apos;altra.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Aprire prima un file audio: non c&apos;è ancora nulla da salvare.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>La suoneria non può sostituire il file da cui viene ricavata.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Si possono scrivere solo file .mp3, .amr, .m4r e .ogg. Scegliere un nome che termini con .mp3, .amr, .m4r o .ogg.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>Le suonerie per iPhone possono durare al massimo 40 secondi. Salvare i primi 40 secondi?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Dissolvenza in entrata e in uscita</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Amplifica</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Suggerisci una suoneria</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Durata della suoneria</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Aprire prima un brano: la suoneria viene suggerita da quello.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Ricerca della suoneria ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>Impossibile suggerire una suoneria per questo file.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Suggerimento %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Inizio: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Fine: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Lunghezza: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Posizione: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Ingrandisci	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Riduci	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Adatta al file</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Dimensione normale	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>Nessuna uscita audio trovata: riproduzione senza suono.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Campionamento:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Inizio: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Lunghezza: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Segna l&apos;inizio</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Segna la fine</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Riproduci la selezione</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Estendi a sinistra</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Estendi a destra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Posizione: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>È ancora in corso la conversione di una suoneria. Interrompere la conversione e chiudere la finestra?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Striscia</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Sinistra e Destra spostano il cursore di riproduzione, B ed E segnano l&apos;inizio e la fine</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>La selezione è vuota: mettere la sua fine dopo il suo inizio, poi salvare.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>Invia al telefono…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>È ancora in corso la conversione di una suoneria. Attendere che finisca, poi inviarla.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Aprire prima un file audio: non c&apos;è ancora nulla da inviare.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>La selezione è vuota: posizionarne la fine dopo l&apos;inizio, poi inviarla.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>Le suonerie per iPhone possono durare al massimo 40 secondi. Inviare i primi 40 secondi?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>La cartella di lavoro %1 non può contenere le suonerie per il telefono.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>Il brano è ancora in analisi: riprova tra un momento.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>Per questo file non è possibile suggerire una notifica.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo di riproduzione aperto</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>Il parametro specificato è fuori dall&apos;intervallo valido per il comando specificato.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>Il codificatore è stato terminato dal segnale %1</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Si possono scrivere solo destinazioni .mp3, .amr, .m4r e .ogg: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>Il codificatore non è disponibile: %1 manca o potrebbe essere modificato da altri utenti.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossibile avviare il codificatore: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>Il codificatore non è riuscito (stato di uscita %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>Il codificatore non ha scritto alcun file in %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Il codificatore non è disponibile: non è stato possibile scriverlo in %1 (%2).</translation>
    </message>
</context>
</TS>
