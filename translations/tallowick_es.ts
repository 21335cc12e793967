<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>El archivo no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>El archivo no es un archivo de audio que se pueda abrir.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>Se canceló la apertura del archivo.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Hay más de un archivo en «%1» que se muestra como «%2». Cámbieles el nombre para poder distinguirlos.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Convirtiendo el tono Mp3 ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>Generando %1 ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Falló la exportación.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>Generando %1 ... %2 %</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Completado. ¿Quiere abrir la carpeta de destino?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>Preparando el bucle ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Selección en bucle: Esc para detener.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Bucle detenido.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>la carpeta de trabajo %1 no puede alojar la vista previa.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>la vista previa está vacía.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>la reproducción se ha detenido.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>No se puede reproducir la selección en bucle: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Error al abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Todos los archivos de audio (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 ya no se está ejecutando.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 no respondió. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 no puede enviar archivos a %2: su complemento Compartir está desactivado.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 no pudo enviar el archivo a %2: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>No se encuentra el archivo del tono %1.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 no está disponible ahora. Abra KDE Connect en el teléfono, compruebe que está en la misma red que este ordenador e inténtelo de nuevo.</translation>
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
        <translation>%1 no puede ser el nombre de un archivo en el teléfono.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 no muestra ningún almacenamiento. Desbloquee el teléfono, elija Transferencia de archivos en sus ajustes USB e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>El teléfono se desconectó.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>No se pudo leer el tono: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 es una carpeta en el teléfono.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 ya está en la carpeta %2 del teléfono.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>La copia se canceló. No quedó nada en el teléfono.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>El teléfono no permite escribir en su carpeta %1: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>No se pudo copiar el tono al teléfono: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>El teléfono está lleno: %1 necesita %2 y solo quedan %3 libres. Libere espacio en el teléfono e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>El teléfono está lleno: %1 necesita %2. Libere espacio en el teléfono e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>el codificador no está disponible: %1 no existe o podrían modificarlo otros usuarios.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>se ha detenido.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>no se pudo iniciar el codificador: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>el codificador falló (estado de salida %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>el codificador no está disponible: no se pudo escribir en %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>Añádalo a sus tonos</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Toque Descargar y confirme si Safari lo pide. El archivo va a la app Archivos, en Descargas.</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari no puede convertirlo en tono por sí solo; GarageBand, la app gratuita de Apple, sí puede.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>En GarageBand, cree una canción nueva, abra el explorador de loops, elija Archivos e importe el archivo desde Descargas; arrástrelo a una pista.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>De vuelta en Mis canciones, mantenga pulsada la canción, elija Compartir → Tono → Exportar y luego Usar sonido como → Tono estándar.</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Los nombres y la ubicación de los menús cambian entre versiones de iOS. Algunas versiones recientes también ofrecen Compartir → Usar como tono para el archivo en la app Archivos; si la suya lo hace, es más rápido.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Toque Descargar. El archivo va a la carpeta Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Abra Ajustes → Sonido → Tono del teléfono. En muchos teléfonos (Pixel y otros, Android 8 o posterior), Mis sonidos → + añade el archivo descargado.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>Si no, mueva el archivo de Download a la carpeta Ringtones con la app Archivos: la lista de tonos muestra los archivos que hay allí.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>Los nombres de los menús cambian según el fabricante y la versión de Android.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Toque Descargar y añada el archivo a los tonos de su teléfono como lo permita su sistema. Muchos teléfonos muestran los archivos de su carpeta Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>La canción solo dura %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>«%1» no es un tiempo válido: escríbalo como 83.456, 1:23.456 o 00:01:23.456.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>El inicio no puede estar después del final (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>El final no puede estar antes del inicio (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>Desde %1 solo quedan %2 de la canción.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Abra primero una canción: después podrá escribir o ajustar sus tiempos.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Tiempo de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Tiempo final</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Doble clic, o pulse Intro o F2, para escribir un tiempo</translation>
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
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Enviar al teléfono</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>«%1», %2 de duración</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>Usarlo como:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>No hay red local: este ordenador no tiene ninguna dirección en una red wifi o doméstica que un teléfono pueda alcanzar.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se puede servir la página: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Apunte la cámara del teléfono al código o escriba la dirección en su navegador. La página ofrece el archivo adecuado para el teléfono y los pasos para añadirlo a sus tonos.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Ningún teléfono lo ha descargado todavía.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Conecte el teléfono con un cable USB y vuelva a elegir «Enviar al teléfono», o conéctese a una red wifi e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Se sirve mientras esta ventana esté abierta, 15 minutos como máximo: hasta las %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Un teléfono Android lo muestra en la lista en cuanto está en su carpeta %1.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>Enviado a un iPhone (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Enviado a un teléfono Android (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>Enviado a un teléfono (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>Han pasado los 15 minutos: la página ya no se sirve. Vuelva a elegir «Enviar al teléfono» para servirla de nuevo.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Para añadirlo a la lista: en los ajustes de sonido del teléfono, elija el sonido de notificación predeterminado y añada un sonido desde Descargas (los nombres varían según el fabricante).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Para añadirlo a la lista: en la aplicación Reloj del teléfono, abra una alarma, elija su sonido y añada un sonido desde Descargas (los nombres varían según el fabricante).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>Para añadirlo a la lista: en los ajustes de sonido del teléfono, elija el tono del teléfono y añada un sonido desde Descargas (los nombres varían según el fabricante).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Una notificación dura de 1 a 5 s: esta selección es más larga.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Recortar una notificación</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>Un teléfono guarda lo que recibe por KDE Connect o GSConnect en su carpeta Descargas. Mantenga esta ventana abierta hasta que el teléfono muestre el archivo.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copiando a %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copiar a %1</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Enviando a %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Enviar a %1</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Copiado a %1 (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>«%1» ya está en la carpeta %2 del teléfono. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Enviado a %1 (Descargas)</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Editor de tonos de llamada</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Tono de llamada</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Información de audio</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Segmento seleccionado</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Corte sus propios tonos de llamada</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Pulse «Abrir» para elegir un archivo MP3, WAV o WMA</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Corta tonos de llamada de archivos MP3, WAV y WMA
y los guarda como MP3 o AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Hecho con Qt y FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>el estribillo, que se oye %n vez</numerusform>
            <numerusform>el estribillo, que se oye %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>una parte repetida, que se oye %n vez</numerusform>
            <numerusform>una parte repetida, que se oye %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>la parte más fuerte</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n compás a %2 BPM</numerusform>
            <numerusform>%1, %n compases a %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, sin compás fijo</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>una frase corta del estribillo, que se oye %n vez</numerusform>
            <numerusform>una frase corta del estribillo, que se oye %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>una frase corta de una parte repetida, que se oye %n vez</numerusform>
            <numerusform>una frase corta de una parte repetida, que se oye %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>una frase corta de la parte más fuerte</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, con un breve fundido de salida</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( Versión %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>Mostrar la forma de onda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Abra primero un archivo de audio: no hay ninguna selección que repetir.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>La selección está vacía: ponga la marca final después de la inicial.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Reproducir la selección en bucle	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Archivos de música Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Archivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>Archivos WMA (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>«%1» no es un archivo de audio que Tallowick pueda leer (%2).</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Sample Rate: %1</source>
        <extracomment>%1 is the sample rate in Hz</extracomment>
        <translation>Frec. de muestreo: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Duración: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Tasa de bits: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Canales: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Archivo de música Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>Tono de llamada AMR (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>Tono de llamada iPhone (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Tono de llamada Ogg (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>Todavía se está convirtiendo un tono de llamada. Espere a que termine antes de guardar otro.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Abra primero un archivo de audio: todavía no hay nada que guardar.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>El tono de llamada no puede reemplazar el archivo del que se extrae.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Solo se pueden escribir archivos .mp3, .amr, .m4r y .ogg. Elija un nombre que termine en .mp3, .amr, .m4r o .ogg.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>Los tonos de llamada de iPhone duran como máximo 40 segundos. ¿Guardar los primeros 40 segundos?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Fundido de entrada y salida</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Amplificar</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Sugerir un tono de llamada</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Duración del tono</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Abra primero una canción: el tono se sugiere a partir de ella.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Buscando el tono de llamada ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>No se puede sugerir ningún tono de llamada para este archivo.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Sugerencia %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Final: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Longitud: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Posición: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Ampliar	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Reducir	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Mostrar todo el archivo</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Tamaño normal	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>No se encontró ninguna salida de sonido: reproducción sin sonido.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frec. de muestreo:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Final:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Longitud: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Marcar el inicio</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Marcar el final</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Reproducir la selección</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Extender a la izquierda</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Extender a la derecha</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Posición: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>Todavía se está convirtiendo un tono de llamada. ¿Detener la conversión y cerrar la ventana?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Izquierda y Derecha mueven el cursor de reproducción, B y E marcan el inicio y el final</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>La selección está vacía: ponga su final después de su inicio y luego guarde.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>Enviar al teléfono…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>Todavía se está convirtiendo un tono de llamada. Espere a que termine y luego envíelo.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Abra primero un archivo de audio: todavía no hay nada que enviar.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>La selección está vacía: coloque su final después de su inicio y luego envíela.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>Los tonos de llamada de iPhone duran como máximo 40 segundos. ¿Enviar los primeros 40 segundos?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>La carpeta de trabajo %1 no puede alojar los tonos para el teléfono.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>La canción aún se está analizando: inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>No se puede sugerir ninguna notificación para este archivo.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo de reproducción abierto</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>El parámetro indicado está fuera del intervalo válido para la orden indicada.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>El codificador terminó por la señal %1</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Solo se pueden escribir destinos .mp3, .amr, .m4r y .ogg: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>El codificador no está disponible: %1 no existe o podrían modificarlo otros usuarios.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se pudo iniciar el codificador: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>El codificador falló (estado de salida %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>El codificador no escribió ningún archivo en %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>El codificador no está disponible: no se pudo escribir en %1 (%2).</translation>
    </message>
</context>
</TS>
