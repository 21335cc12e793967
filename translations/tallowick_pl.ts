<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Plik nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>Plik nie jest plikiem dźwiękowym, który można otworzyć.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>Otwieranie pliku zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Więcej niż jeden plik w „%1” jest wyświetlany jako „%2”. Zmień ich nazwy tak, aby można je było rozróżnić.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Przerwij</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Konwertowanie dzwonka Mp3 ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>Tworzenie %1 ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Ukończono.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Eksport się nie powiódł.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>Tworzenie %1 ... %2%</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Ukończono. Czy otworzyć folder docelowy?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The caption of the question after an export</extracomment>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>LoopPreview</name>
    <message>
        <source>Preparing the loop ...</source>
        <translation>Przygotowywanie pętli ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Zaznaczenie odtwarzane w pętli: Esc zatrzymuje.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Zatrzymano pętlę.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>folder roboczy %1 nie może przyjąć podglądu.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>podgląd jest pusty.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>odtwarzanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>Nie można odtworzyć zaznaczenia w pętli: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Błąd otwierania pliku: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Wszystkie pliki dźwiękowe (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 nie jest już uruchomiony.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 nie odpowiada. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 nie może wysyłać plików do %2: wtyczka udostępniania jest wyłączona.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 nie może wysłać pliku do %2: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>Nie można znaleźć pliku dzwonka %1.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 jest teraz nieosiągalny. Otwórz KDE Connect na telefonie, sprawdź, czy jest w tej samej sieci co ten komputer, i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 nie może być nazwą pliku w telefonie.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 nie pokazuje pamięci. Odblokuj telefon, wybierz Przesyłanie plików w jego ustawieniach USB i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>Telefon został odłączony.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>Nie udało się odczytać dzwonka: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 jest folderem w telefonie.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 jest już w folderze %2 telefonu.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>Kopiowanie zostało anulowane. W telefonie nic nie zostało.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>Telefon nie pozwala na zapis w folderze %1: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>Nie udało się skopiować dzwonka na telefon: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>Telefon jest pełny: %1 potrzebuje %2, a wolne jest tylko %3. Zwolnij miejsce w telefonie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>Telefon jest pełny: %1 potrzebuje %2. Zwolnij miejsce w telefonie i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>koder jest niedostępny: %1 nie istnieje lub mógłby zostać zmieniony przez innych użytkowników.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>zatrzymano.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>nie można uruchomić kodera: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>koder zakończył pracę z błędem (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>koder jest niedostępny: nie udało się go zapisać w %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>Dodaj do dzwonków</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Stuknij Pobierz i potwierdź, jeśli Safari zapyta. Plik trafi do aplikacji Pliki, do folderu Pobrane.</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>Safari sam nie zrobi z niego dzwonka; GarageBand, darmowa aplikacja Apple, to potrafi.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>W GarageBand utwórz nowy utwór, otwórz przeglądarkę pętli, wybierz Pliki i zaimportuj plik z Pobranych; przeciągnij go na ścieżkę.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>Po powrocie do Moich utworów dotknij utworu i przytrzymaj, wybierz Udostępnij → Dzwonek → Eksportuj, a potem Użyj dźwięku jako → Standardowy dzwonek.</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Nazwy i miejsca menu różnią się w zależności od wersji iOS. Niektóre nowsze wersje oferują też Udostępnij → Użyj jako dzwonka dla pliku w aplikacji Pliki; jeśli twoja to ma, tak jest szybciej.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Stuknij Pobierz. Plik trafi do folderu Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Otwórz Ustawienia → Dźwięk → Dzwonek telefonu. Na wielu telefonach (Pixel i inne, Android 8 lub nowszy) Moje dźwięki → + dodaje pobrany plik.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>W przeciwnym razie przenieś plik z Download do folderu Ringtones aplikacją Pliki: lista dzwonków pokazuje pliki, które tam są.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>Nazwy menu różnią się w zależności od producenta i wersji Androida.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Stuknij Pobierz, a potem dodaj plik do dzwonków telefonu tak, jak pozwala jego system. Wiele telefonów pokazuje pliki ze swojego folderu Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>Utwór trwa tylko %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>„%1” nie jest poprawnym czasem: wpisz go jako 83.456, 1:23.456 lub 00:01:23.456.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>Początek nie może być po końcu (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>Koniec nie może być przed początkiem (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>Od %1 do końca utworu zostało tylko %2.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Najpierw otwórz utwór: potem można wpisywać lub przesuwać jego czasy.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Czas początku</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Czas końca</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Kliknij dwukrotnie lub naciśnij Enter albo F2, aby wpisać czas</translation>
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
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Wyślij na telefon</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>„%1”, długość %2</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>Użyj jako:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>Brak sieci lokalnej: ten komputer nie ma adresu w sieci Wi-Fi ani domowej, do którego telefon mógłby dotrzeć.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Nie można udostępnić strony: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Skieruj aparat telefonu na kod albo wpisz adres w jego przeglądarce. Strona poda plik właściwy dla telefonu i kroki, które dodadzą go do jego dźwięków.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Żaden telefon jeszcze go nie pobrał.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Podłącz telefon kablem USB i ponownie wybierz „Wyślij na telefon” albo połącz się z siecią Wi-Fi i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Udostępniane, dopóki to okno jest otwarte, najwyżej przez 15 minut: do %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Telefon z Androidem pokaże go na liście, gdy znajdzie się w jego folderze %1.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>Wysłano na iPhone’a (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Wysłano na telefon z Androidem (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>Wysłano na telefon (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>Minęło 15 minut: strona nie jest już udostępniana. Wybierz ponownie „Wyślij na telefon”, aby udostępnić ją od nowa.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Aby dodać go do listy: w ustawieniach dźwięku telefonu wybierz domyślny dźwięk powiadomienia i dodaj dźwięk z folderu Pobrane (nazwy różnią się u różnych producentów).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Aby dodać go do listy: w aplikacji Zegar w telefonie otwórz alarm, wybierz jego dźwięk i dodaj dźwięk z folderu Pobrane (nazwy różnią się u różnych producentów).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>Aby dodać go do listy: w ustawieniach dźwięku telefonu wybierz dzwonek telefonu i dodaj dźwięk z folderu Pobrane (nazwy różnią się u różnych producentów).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Powiadomienie trwa od 1 do 5 s: to zaznaczenie jest dłuższe.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Wytnij powiadomienie</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>Telefon zapisuje to, co dostaje przez KDE Connect lub GSConnect, w folderze Pobrane. Nie zamykaj tego okna, dopóki telefon nie pokaże pliku.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Kopiowanie na %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Kopiuj na %1</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Wysyłanie do %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Wyślij do %1</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Skopiowano na %1 (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>„%1” jest już w folderze %2 telefonu. Zastąpić go?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Wysłano do %1 (Pobrane)</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Open</source>
        <extracomment>Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Edytor dzwonków</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Informacje o dźwięku</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Zaznaczony fragment</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Twórz własne dzwonki</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Kliknij „Otwórz”, aby wybrać plik MP3, WAV lub WMA</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Wycina dzwonki z plików MP3, WAV i WMA
i zapisuje je jako MP3 lub AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Oparty na Qt i FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>refren, słyszany %n raz</numerusform>
            <numerusform>refren, słyszany %n razy</numerusform>
            <numerusform>refren, słyszany %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>powtarzany fragment, słyszany %n raz</numerusform>
            <numerusform>powtarzany fragment, słyszany %n razy</numerusform>
            <numerusform>powtarzany fragment, słyszany %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>najgłośniejszy fragment</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n takt w tempie %2 BPM</numerusform>
            <numerusform>%1, %n takty w tempie %2 BPM</numerusform>
            <numerusform>%1, %n taktów w tempie %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, bez stałego rytmu</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>krótka fraza refrenu, słyszana %n raz</numerusform>
            <numerusform>krótka fraza refrenu, słyszana %n razy</numerusform>
            <numerusform>krótka fraza refrenu, słyszana %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>krótka fraza powtarzanej części, słyszana %n raz</numerusform>
            <numerusform>krótka fraza powtarzanej części, słyszana %n razy</numerusform>
            <numerusform>krótka fraza powtarzanej części, słyszana %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>krótka fraza najgłośniejszego fragmentu</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, z krótkim wyciszeniem</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( Wersja %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>Pokaż przebieg fali</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Najpierw otwórz plik dźwiękowy: nie ma zaznaczenia do odtworzenia w pętli.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>Zaznaczenie jest puste: ustaw znacznik końca za znacznikiem początku.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Odtwarzaj zaznaczenie w pętli	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Pliki muzyczne Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Pliki Wave (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>Pliki WMA (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>„%1” nie jest plikiem dźwiękowym, który Tallowick potrafi odczytać (%2).</translation>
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
        <translation>Próbkowanie: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Czas trwania: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Przepływność: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Kanały: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Plik muzyczny Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>Dzwonek AMR (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>Dzwonek iPhone (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Dzwonek Ogg (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>Dzwonek jest nadal konwertowany. Przed zapisaniem kolejnego zaczekaj, aż konwersja się zakończy.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Najpierw otwórz plik dźwiękowy: nie ma jeszcze nic do zapisania.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>Dzwonek nie może zastąpić pliku, z którego jest wycinany.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Można zapisywać tylko pliki .mp3, .amr, .m4r i .ogg. Wybierz nazwę kończącą się na .mp3, .amr, .m4r lub .ogg.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>Dzwonki iPhone mogą trwać najwyżej 40 sekund. Zapisać pierwsze 40 sekund?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Narastanie i wyciszanie</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Podgłośnij</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Zaproponuj dzwonek</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Długość dzwonka</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Najpierw otwórz utwór: dzwonek jest proponowany na jego podstawie.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Wyszukiwanie dzwonka ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>Dla tego pliku nie można zaproponować dzwonka.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Propozycja %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Początek: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Koniec: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Długość: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Pozycja: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Powiększ	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Pomniejsz	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Pokaż cały plik</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Normalny rozmiar	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>Nie znaleziono wyjścia dźwięku: odtwarzanie bez dźwięku.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Próbkowanie:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Początek: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Długość: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Ustaw początek</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Ustaw koniec</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Odtwórz zaznaczenie</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Rozszerz w lewo</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Rozszerz w prawo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Pozycja: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>Dzwonek jest nadal konwertowany. Przerwać konwersję i zamknąć okno?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Pasek</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Strzałki w lewo i w prawo przesuwają kursor odtwarzania, B i E ustawiają początek i koniec</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>Zaznaczenie jest puste: ustaw jego koniec za początkiem, a potem zapisz.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>Wyślij na telefon…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>Dzwonek jest nadal konwertowany. Zaczekaj, aż konwersja się zakończy, a potem go wyślij.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Najpierw otwórz plik dźwiękowy: nie ma jeszcze nic do wysłania.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>Zaznaczenie jest puste: umieść jego koniec za początkiem, a potem je wyślij.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>Dzwonki iPhone mogą trwać najwyżej 40 sekund. Wysłać pierwsze 40 sekund?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>Folder roboczy %1 nie może przyjąć dzwonków dla telefonu.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>Utwór jest jeszcze analizowany: spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>Dla tego pliku nie można zaproponować powiadomienia.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>Brak otwartego urządzenia odtwarzania</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>Podany parametr jest poza zakresem dla podanego polecenia.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
</context>
<context>
    <name>TimeFieldEditor</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>ToolExport</name>
    <message>
        <source>The encoder tool was ended by signal %1</source>
        <extracomment>%1 is the signal&apos;s name, as the system gives it</extracomment>
        <translation>Koder został zakończony sygnałem %1</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Można zapisywać tylko pliki docelowe .mp3, .amr, .m4r i .ogg: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>Koder jest niedostępny: %1 nie istnieje lub mógłby zostać zmieniony przez innych użytkowników.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Nie można uruchomić kodera: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>Koder zakończył pracę z błędem (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>Koder nie zapisał żadnego pliku w %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Koder jest niedostępny: nie udało się go zapisać w %1 (%2).</translation>
    </message>
</context>
</TS>
