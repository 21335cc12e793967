<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>The file is not a regular file.</source>
        <translation>O arquivo não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is not an audio file that can be opened.</source>
        <translation>O arquivo não é um arquivo de áudio que possa ser aberto.</translation>
    </message>
    <message>
        <source>The opening of the file was cancelled.</source>
        <translation>A abertura do arquivo foi cancelada.</translation>
    </message>
</context>
<context>
    <name>ChosenPath</name>
    <message>
        <source>More than one file in &quot;%1&quot; is shown as &quot;%2&quot;. Please rename them so that they can be told apart.</source>
        <translation>Mais de um arquivo em “%1” aparece como “%2”. Renomeie-os para que possam ser diferenciados.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Tentar novamente</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Converting Mp3 Ringtone ... </source>
        <translation>Convertendo toque Mp3 ... </translation>
    </message>
    <message>
        <source>Generating %1 ...</source>
        <translation>Gerando %1 ...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Falha na exportação.</translation>
    </message>
    <message>
        <source>Generating %1 ... %2%</source>
        <extracomment>%1 is the target file, %2 a whole percentage</extracomment>
        <translation>Gerando %1 ... %2%</translation>
    </message>
    <message>
        <source>Completed. Do you want to open the target directory?</source>
        <translation>Concluído. Deseja abrir a pasta de destino?</translation>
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
        <translation>Preparando o loop ...</translation>
    </message>
    <message>
        <source>Looping the selection: Escape stops.</source>
        <translation>Seleção em loop: Esc interrompe.</translation>
    </message>
    <message>
        <source>Stopped looping.</source>
        <translation>Loop interrompido.</translation>
    </message>
    <message>
        <source>the work folder %1 cannot take the preview.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is a folder</extracomment>
        <translation>a pasta de trabalho %1 não pode receber a prévia.</translation>
    </message>
    <message>
        <source>the preview is empty.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>a prévia está vazia.</translation>
    </message>
    <message>
        <source>the playback has stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>a reprodução parou.</translation>
    </message>
    <message>
        <source>The selection cannot be looped: %1</source>
        <extracomment>%1 is the reason, a sentence in lower case</extracomment>
        <translation>A seleção não pode ser reproduzida em loop: %1</translation>
    </message>
</context>
<context>
    <name>MPGErrorBox</name>
    <message>
        <source>Error openning file: %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Erro ao abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>OpenableFiles</name>
    <message>
        <source>All Audio Files (%1)</source>
        <extracomment>%1 is the list of patterns (*.mp3;*.wav;...), kept as it is</extracomment>
        <translation>Todos os arquivos de áudio (%1)</translation>
    </message>
</context>
<context>
    <name>PairedDevices</name>
    <message>
        <source>%1 is no longer running.</source>
        <translation>%1 não está mais em execução.</translation>
    </message>
    <message>
        <source>%1 did not answer. Try again.</source>
        <translation>%1 não respondeu. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 cannot send files to %2: its Share plugin is turned off.</source>
        <translation>%1 não pode enviar arquivos para %2: o plugin Compartilhar está desativado.</translation>
    </message>
    <message>
        <source>%1 could not send the file to %2: %3</source>
        <translation>%1 não conseguiu enviar o arquivo para %2: %3</translation>
    </message>
    <message>
        <source>The ringtone file %1 cannot be found.</source>
        <translation>O arquivo do toque %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this computer, and try again.</source>
        <translation>%1 não está acessível agora. Abra o KDE Connect no telefone, verifique se ele está na mesma rede que este computador e tente novamente.</translation>
    </message>
</context>
<context>
    <name>PhoneCopy</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 cannot be the name of a file on the phone.</source>
        <translation>%1 não pode ser o nome de um arquivo no telefone.</translation>
    </message>
    <message>
        <source>%1 shows no storage. Unlock the phone and choose File transfer in its USB settings, then try again.</source>
        <translation>%1 não mostra nenhum armazenamento. Desbloqueie o telefone, escolha Transferência de arquivos nas configurações USB e tente novamente.</translation>
    </message>
    <message>
        <source>The phone was disconnected.</source>
        <translation>O telefone foi desconectado.</translation>
    </message>
    <message>
        <source>The ringtone could not be read: %1</source>
        <translation>Não foi possível ler o toque: %1</translation>
    </message>
    <message>
        <source>%1 is a folder on the phone.</source>
        <translation>%1 é uma pasta no telefone.</translation>
    </message>
    <message>
        <source>%1 is already in the phone&apos;s %2 folder.</source>
        <translation>%1 já está na pasta %2 do telefone.</translation>
    </message>
    <message>
        <source>The copy was cancelled. Nothing was left on the phone.</source>
        <translation>A cópia foi cancelada. Nada ficou no telefone.</translation>
    </message>
    <message>
        <source>The phone does not allow writing into its %1 folder: %2</source>
        <translation>O telefone não permite gravar na pasta %1: %2</translation>
    </message>
    <message>
        <source>The ringtone could not be copied to the phone: %1</source>
        <translation>Não foi possível copiar o toque para o telefone: %1</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2 and only %3 is free. Make room on the phone and try again.</source>
        <translation>O telefone está cheio: %1 precisa de %2 e só há %3 livres. Libere espaço no telefone e tente novamente.</translation>
    </message>
    <message>
        <source>The phone is full: %1 needs %2. Make room on the phone and try again.</source>
        <translation>O telefone está cheio: %1 precisa de %2. Libere espaço no telefone e tente novamente.</translation>
    </message>
</context>
<context>
    <name>PreviewRender</name>
    <message>
        <source>the encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path</extracomment>
        <translation>o codificador não está disponível: %1 está ausente ou poderia ser alterado por outros usuários.</translation>
    </message>
    <message>
        <source>stopped.</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;</extracomment>
        <translation>a operação foi interrompida.</translation>
    </message>
    <message>
        <source>the encoder tool could not be started: %1</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the system&apos;s reason</extracomment>
        <translation>o codificador não pôde ser iniciado: %1</translation>
    </message>
    <message>
        <source>the encoder tool failed (exit status %1).</source>
        <translation>o codificador falhou (código de saída %1).</translation>
    </message>
    <message>
        <source>the encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>The reason after &quot;The selection cannot be looped:&quot;; %1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>o codificador não está disponível: não foi possível gravá-lo em %1 (%2).</translation>
    </message>
</context>
<context>
    <name>RingtonePage</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Add it to your ringtones</source>
        <translation>Adicione aos seus toques</translation>
    </message>
    <message>
        <source>Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.</source>
        <translation>Toque em Baixar e confirme se o Safari perguntar. O arquivo vai para o app Arquivos, em Downloads.</translation>
    </message>
    <message>
        <source>Safari cannot make a ringtone of it by itself; GarageBand, Apple&apos;s free app, can.</source>
        <translation>O Safari não consegue transformá-lo em toque sozinho; o GarageBand, app gratuito da Apple, consegue.</translation>
    </message>
    <message>
        <source>In GarageBand, start a new song, open the loop browser, choose Files and bring in the file from Downloads; drag it onto a track.</source>
        <translation>No GarageBand, crie uma música nova, abra o navegador de loops, escolha Arquivos e importe o arquivo de Downloads; arraste-o para uma faixa.</translation>
    </message>
    <message>
        <source>Back in My Songs, touch and hold the song, choose Share → Ringtone → Export, then Use sound as → Standard Ringtone.</source>
        <translation>De volta a Minhas Músicas, toque e mantenha pressionada a música, escolha Compartilhar → Toque → Exportar e depois Usar som como → Toque Padrão.</translation>
    </message>
    <message>
        <source>The menus&apos; names and places differ between iOS versions. Some newer versions also offer Share → Use as Ringtone for the file in the Files app; where yours does, that is quicker.</source>
        <translation>Os nomes e lugares dos menus mudam entre versões do iOS. Algumas versões mais novas também oferecem Compartilhar → Usar como Toque para o arquivo no app Arquivos; se a sua oferecer, é mais rápido.</translation>
    </message>
    <message>
        <source>Tap Download. The file goes to the Download folder.</source>
        <translation>Toque em Baixar. O arquivo vai para a pasta Download.</translation>
    </message>
    <message>
        <source>Open Settings → Sound → Phone ringtone. On many phones (Pixel and others, Android 8 or later) My sounds → + adds the downloaded file.</source>
        <translation>Abra Configurações → Som → Toque do telefone. Em muitos celulares (Pixel e outros, Android 8 ou posterior), Meus sons → + adiciona o arquivo baixado.</translation>
    </message>
    <message>
        <source>Otherwise move the file from Download to the Ringtones folder with the Files app: the ringtone list shows the files there.</source>
        <translation>Se não, mova o arquivo de Download para a pasta Ringtones com o app Arquivos: a lista de toques mostra os arquivos que estão lá.</translation>
    </message>
    <message>
        <source>Menu names differ between phone makers and Android versions.</source>
        <translation>Os nomes dos menus mudam conforme o fabricante e a versão do Android.</translation>
    </message>
    <message>
        <source>Tap Download, then add the file to your phone&apos;s ringtones as its system allows. Many phones list the files of their Ringtones folder.</source>
        <translation>Toque em Baixar e adicione o arquivo aos toques do seu celular como o sistema dele permitir. Muitos celulares listam os arquivos da pasta Ringtones.</translation>
    </message>
</context>
<context>
    <name>SelectionEdits</name>
    <message>
        <source>The song is only %1 long.</source>
        <extracomment>%1 is the song&apos;s length</extracomment>
        <translation>A música tem apenas %1 de duração.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.</source>
        <extracomment>%1 is what was typed; keep the three examples as they are</extracomment>
        <translation>“%1” não é um tempo válido: digite-o como 83.456, 1:23.456 ou 00:01:23.456.</translation>
    </message>
    <message>
        <source>The begin cannot lie after the end (%1).</source>
        <extracomment>%1 is the end marker&apos;s time</extracomment>
        <translation>O início não pode ficar depois do fim (%1).</translation>
    </message>
    <message>
        <source>The end cannot lie before the begin (%1).</source>
        <extracomment>%1 is the begin marker&apos;s time</extracomment>
        <translation>O fim não pode ficar antes do início (%1).</translation>
    </message>
    <message>
        <source>From %1 the song has only %2 left.</source>
        <extracomment>%1 is the begin marker&apos;s time, %2 the time left from it to the song&apos;s end</extracomment>
        <translation>A partir de %1 restam apenas %2 da música.</translation>
    </message>
</context>
<context>
    <name>SelectionTimeEditing</name>
    <message>
        <source>Open a song first: its times can then be typed or nudged.</source>
        <translation>Abra uma música primeiro: depois seus tempos podem ser digitados ou ajustados.</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Tempo de início</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Tempo de fim</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Double-click, or press Return or F2, to type a time</source>
        <translation>Clique duas vezes, ou pressione Enter ou F2, para digitar um tempo</translation>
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
        <translation>Toque</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Send to phone</source>
        <translation>Enviar para o celular</translation>
    </message>
    <message>
        <source>“%1”, %2 long</source>
        <extracomment>The ringtone&apos;s name and its length (&quot;30 s&quot;)</extracomment>
        <translation>“%1”, %2 de duração</translation>
    </message>
    <message>
        <source>Use it as:</source>
        <translation>Usar como:</translation>
    </message>
    <message>
        <source>There is no local network: this computer has no address on a Wi-Fi or home network that a phone could reach.</source>
        <translation>Não há rede local: este computador não tem endereço em uma rede Wi-Fi ou doméstica que um celular possa alcançar.</translation>
    </message>
    <message>
        <source>The page cannot be served: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não é possível servir a página: %1</translation>
    </message>
    <message>
        <source>Point the phone&apos;s camera at the code, or type the address into its browser. The page offers the right file for the phone and the steps that add it to its tones.</source>
        <translation>Aponte a câmera do celular para o código ou digite o endereço no navegador dele. A página oferece o arquivo certo para o celular e os passos para adicioná-lo aos toques.</translation>
    </message>
    <message>
        <source>No phone has fetched it yet.</source>
        <translation>Nenhum celular o baixou ainda.</translation>
    </message>
    <message>
        <source>Connect the phone with a USB cable and choose Send to phone again, or join a Wi-Fi network and try again.</source>
        <translation>Conecte o celular com um cabo USB e escolha “Enviar para o celular” de novo, ou entre em uma rede Wi-Fi e tente de novo.</translation>
    </message>
    <message>
        <source>Served while this window is open, for at most 15 minutes: until %1.</source>
        <extracomment>%1 is the time of day at which serving stops</extracomment>
        <translation>Servido enquanto esta janela estiver aberta, por no máximo 15 minutos: até %1.</translation>
    </message>
    <message>
        <source>An Android phone lists it once it lies in the phone&apos;s %1 folder.</source>
        <extracomment>%1 is the name of a folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Um celular Android o lista assim que ele estiver na pasta %1 do celular.</translation>
    </message>
    <message>
        <source>Sent to an iPhone (%1)</source>
        <translation>Enviado para um iPhone (%1)</translation>
    </message>
    <message>
        <source>Sent to an Android phone (%1)</source>
        <translation>Enviado para um celular Android (%1)</translation>
    </message>
    <message>
        <source>Sent to a phone (%1)</source>
        <translation>Enviado para um celular (%1)</translation>
    </message>
    <message>
        <source>The 15 minutes are over: the page is no longer served. Choose Send to phone again to serve it anew.</source>
        <translation>Os 15 minutos acabaram: a página não é mais servida. Escolha “Enviar para o celular” de novo para servi-la outra vez.</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the default notification sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Para adicioná-lo à lista: nas configurações de som do telefone, escolha o som de notificação padrão e adicione um som de Downloads (os nomes variam conforme o fabricante).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s Clock app, open an alarm, choose its sound and add a sound from Downloads (the names vary by maker).</source>
        <translation>Para adicioná-lo à lista: no app Relógio do telefone, abra um alarme, escolha o som dele e adicione um som de Downloads (os nomes variam conforme o fabricante).</translation>
    </message>
    <message>
        <source>To add it to the list: in the phone&apos;s sound settings, choose the phone ringtone and add a sound from Downloads (the names vary by maker).</source>
        <translation>Para adicioná-lo à lista: nas configurações de som do telefone, escolha o toque do telefone e adicione um som de Downloads (os nomes variam conforme o fabricante).</translation>
    </message>
    <message>
        <source>A notification lasts 1 to 5 s: this selection is longer.</source>
        <translation>Uma notificação dura de 1 a 5 s: esta seleção é mais longa.</translation>
    </message>
    <message>
        <source>Cut a notification</source>
        <translation>Cortar uma notificação</translation>
    </message>
    <message>
        <source>A phone keeps what it gets through KDE Connect or GSConnect in its Downloads folder. Keep this window open until the phone shows the file.</source>
        <translation>O telefone guarda o que recebe pelo KDE Connect ou GSConnect na pasta Downloads. Mantenha esta janela aberta até o telefone mostrar o arquivo.</translation>
    </message>
    <message>
        <source>Copying to %1…</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copiando para %1…</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <extracomment>%1 is the phone&apos;s name</extracomment>
        <translation>Copiar para %1</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Enviando para %1…</translation>
    </message>
    <message>
        <source>Send to %1</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Enviar para %1</translation>
    </message>
    <message>
        <source>Copied to %1 (%2)</source>
        <extracomment>%1 is the phone&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>Copiado para %1 (%2)</translation>
    </message>
    <message>
        <source>“%1” is already in the phone&apos;s %2 folder. Replace it?</source>
        <extracomment>%1 is the file&apos;s name, %2 the folder on the phone: Ringtones, Notifications or Alarms</extracomment>
        <translation>“%1” já está na pasta %2 do telefone. Substituir?</translation>
    </message>
    <message>
        <source>Sent to %1 (Downloads)</source>
        <extracomment>%1 is the name of a phone paired through KDE Connect or GSConnect</extracomment>
        <translation>Enviado para %1 (Downloads)</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Ringtone Cutter</source>
        <extracomment>Under &quot;Tallowick&quot; in the About dialog (228 pixels, about 35 letters) and after it in the window&apos;s title bar.</extracomment>
        <translation>Cortador de toques</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <extracomment>Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels bold, about 20 letters.</extracomment>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Audio Information</source>
        <extracomment>Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Informações do áudio</translation>
    </message>
    <message>
        <source>Selected Segment</source>
        <extracomment>Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.</extracomment>
        <translation>Trecho selecionado</translation>
    </message>
    <message>
        <source>Cut your own ringtones</source>
        <extracomment>The banner&apos;s line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.</extracomment>
        <translation>Corte seus próprios toques</translation>
    </message>
    <message>
        <source>Click Open to choose an MP3, WAV or WMA file</source>
        <extracomment>The banner&apos;s hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a longer one is cut short with &quot;…&quot;. &quot;Open&quot; is the Open button&apos;s caption.</extracomment>
        <translation>Clique em “Abrir” para escolher um arquivo MP3, WAV ou WMA</translation>
    </message>
    <message>
        <source>Cuts ringtones out of MP3, WAV and WMA files
and saves them as MP3 or AMR.</source>
        <extracomment>The About dialog&apos;s description, two lines of at most 288 pixels (keep the line break); a longer one is set smaller on up to three lines, then cut short with &quot;…&quot;.</extracomment>
        <translation>Corta toques de arquivos MP3, WAV e WMA
e os salva como MP3 ou AMR.</translation>
    </message>
    <message>
        <source>Made with Qt and FFmpeg</source>
        <extracomment>The About dialog&apos;s credit line: at most 163 pixels at 8 pixels, about 30 letters.</extracomment>
        <translation>Feito com Qt e FFmpeg</translation>
    </message>
</context>
<context>
    <name>SuggestedCut</name>
    <message numerus="yes">
        <source>the chorus, heard %n times</source>
        <translation>
            <numerusform>o refrão, ouvido %n vez</numerusform>
            <numerusform>o refrão, ouvido %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a repeated part, heard %n times</source>
        <translation>
            <numerusform>uma parte repetida, ouvida %n vez</numerusform>
            <numerusform>uma parte repetida, ouvida %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>the loudest part</source>
        <translation>a parte mais alta</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n bars at %2 BPM</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;), %2 the tempo</extracomment>
        <translation>
            <numerusform>%1, %n compasso a %2 BPM</numerusform>
            <numerusform>%1, %n compassos a %2 BPM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in free time</source>
        <extracomment>%1 is why the part was chosen (&quot;the chorus, heard 3 times&quot;); the music has no steady beat</extracomment>
        <translation>%1, sem andamento fixo</translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of the chorus, heard %n times</source>
        <translation>
            <numerusform>uma frase curta do refrão, ouvida %n vez</numerusform>
            <numerusform>uma frase curta do refrão, ouvida %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a short phrase of a repeated part, heard %n times</source>
        <translation>
            <numerusform>uma frase curta de uma parte repetida, ouvida %n vez</numerusform>
            <numerusform>uma frase curta de uma parte repetida, ouvida %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>a short phrase of the loudest part</source>
        <translation>uma frase curta da parte mais alta</translation>
    </message>
    <message>
        <source>%1, with a short fade-out</source>
        <extracomment>%1 is why the phrase was chosen (&quot;a short phrase of the chorus, heard 3 times&quot;); its end fades out</extracomment>
        <translation>%1, com um breve desvanecimento no final</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>( Version %1 )</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>( Versão %1 )</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Show the audio&apos;s wave</source>
        <translation>Mostrar a forma de onda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what the button does, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Open an audio file first: there is no selection to loop.</source>
        <translation>Abra um arquivo de áudio primeiro: não há seleção para o loop.</translation>
    </message>
    <message>
        <source>The selection is empty: place the end marker after the begin marker.</source>
        <translation>A seleção está vazia: coloque o marcador de fim depois do de início.</translation>
    </message>
    <message>
        <source>Loop the selection	L</source>
        <translation>Reproduzir a seleção em loop	L</translation>
    </message>
    <message>
        <source>Mp3 Music Files (*.mp3)</source>
        <translation>Arquivos de música Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Arquivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>WMA Files (*.wma)</source>
        <translation>Arquivos WMA (*.wma)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>File Name: </source>
        <extracomment>The open file&apos;s path follows the blank</extracomment>
        <translation>Nome do arquivo: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an audio file that Tallowick can read (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the decoder&apos;s reason (in English)</extracomment>
        <translation>“%1” não é um arquivo de áudio que o Tallowick consiga ler (%2).</translation>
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
        <translation>Taxa de amostragem: %1</translation>
    </message>
    <message>
        <source>Time Length: %1</source>
        <extracomment>%1 is the file&apos;s length as hours, minutes and seconds</extracomment>
        <translation>Duração: %1</translation>
    </message>
    <message>
        <source>Bitrate: %1</source>
        <extracomment>%1 is the bit rate in kbit/s (empty where the file does not tell it)</extracomment>
        <translation>Taxa de bits: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <extracomment>%1 is Mono, Stereo or the number of channels</extracomment>
        <translation>Canais: %1</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>Mp3 Music File (*.mp3)</source>
        <translation>Arquivo de música Mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>AMR Ringtone (*.amr)</source>
        <translation>Toque AMR (*.amr)</translation>
    </message>
    <message>
        <source>iPhone Ringtone (*.m4r)</source>
        <translation>Toque de iPhone (*.m4r)</translation>
    </message>
    <message>
        <source>Ogg Ringtone (*.ogg)</source>
        <translation>Toque Ogg (*.ogg)</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished before saving another one.</source>
        <translation>Um toque ainda está sendo convertido. Aguarde até que termine antes de salvar outro.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to save yet.</source>
        <translation>Abra um arquivo de áudio primeiro: ainda não há nada para salvar.</translation>
    </message>
    <message>
        <source>The ringtone cannot replace the file it is cut from.</source>
        <translation>O toque não pode substituir o arquivo do qual é cortado.</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg files can be written. Please choose a name ending in .mp3, .amr, .m4r or .ogg.</source>
        <translation>Somente arquivos .mp3, .amr, .m4r e .ogg podem ser gravados. Escolha um nome terminado em .mp3, .amr, .m4r ou .ogg.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?</source>
        <translation>Toques de iPhone podem ter no máximo 40 segundos. Salvar os primeiros 40 segundos?</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Entrada e saída graduais</translation>
    </message>
    <message>
        <source>Make it loud</source>
        <translation>Deixar mais alto</translation>
    </message>
    <message>
        <source>Suggest a ringtone</source>
        <translation>Sugerir um toque</translation>
    </message>
    <message>
        <source>Ringtone length</source>
        <translation>Duração do toque</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A ringtone&apos;s length in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Open a song first: the ringtone is suggested from it.</source>
        <translation>Abra uma música primeiro: o toque é sugerido a partir dela.</translation>
    </message>
    <message>
        <source>Finding the ringtone ...</source>
        <translation>Procurando o toque ...</translation>
    </message>
    <message>
        <source>No ringtone can be suggested for this file.</source>
        <translation>Nenhum toque pode ser sugerido para este arquivo.</translation>
    </message>
    <message>
        <source>Suggested %1 - %2: %3</source>
        <extracomment>%1 and %2 are the begin and end times, %3 why the part was chosen (&quot;the chorus, heard 3 times, 16 bars at 128 BPM&quot;)</extracomment>
        <translation>Sugestão %1 - %2: %3</translation>
    </message>
    <message>
        <source>Begin Pos: %1</source>
        <extracomment>%1 is the begin marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Início: %1</translation>
    </message>
    <message>
        <source>End Pos: %1</source>
        <extracomment>%1 is the end marker&apos;s time, 00:01:23 or 00:01:23.456</extracomment>
        <translation>Fim: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <extracomment>%1 is the selection&apos;s length, 00:00:30 or 00:00:30.250</extracomment>
        <translation>Duração: %1</translation>
    </message>
    <message>
        <source>Current Pos: %1</source>
        <extracomment>%1 is the play cursor&apos;s time, 00:01:23</extracomment>
        <translation>Posição: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Zoom in	Ctrl++</source>
        <translation>Ampliar	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out	Ctrl+-</source>
        <translation>Reduzir	Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom to fit the file</source>
        <translation>Mostrar o arquivo inteiro</translation>
    </message>
    <message>
        <source>Normal zoom	Ctrl+0</source>
        <translation>Tamanho normal	Ctrl+0</translation>
    </message>
    <message>
        <source>No sound output found: playing silently.</source>
        <translation>Nenhuma saída de som encontrada: reproduzindo sem som.</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The open file&apos;s length (label before a file is open)</extracomment>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Begin Pos: </source>
        <translation>Início: </translation>
    </message>
    <message>
        <source>End Pos:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Length: </source>
        <extracomment>The selection&apos;s length (label before a file is open; keep the trailing blank)</extracomment>
        <translation>Duração: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Mark start</source>
        <translation>Marcar início</translation>
    </message>
    <message>
        <source>Mark end</source>
        <translation>Marcar fim</translation>
    </message>
    <message>
        <source>Play the selected segment</source>
        <translation>Reproduzir a seleção</translation>
    </message>
    <message>
        <source>Extend left</source>
        <translation>Estender à esquerda</translation>
    </message>
    <message>
        <source>Extend right</source>
        <translation>Estender à direita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The link that opens the About dialog</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Current Pos: </source>
        <translation>Posição: </translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason (a sentence of its own)</extracomment>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Stop the conversion and close the window?</source>
        <translation>Um toque ainda está sendo convertido. Interromper a conversão e fechar a janela?</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Left and Right move the play cursor, B and E mark the start and the end</source>
        <translation>Esquerda e Direita movem o cursor de reprodução, B e E marcam o início e o fim</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then save.</source>
        <translation>A seleção está vazia: coloque o fim depois do início e então salve.</translation>
    </message>
    <message>
        <source>Send to phone…	Ctrl+Shift+P</source>
        <translation>Enviar para o celular…	Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>A ringtone is still being converted. Please wait until it has finished, then send it.</source>
        <translation>Um toque ainda está sendo convertido. Aguarde até que termine e depois envie-o.</translation>
    </message>
    <message>
        <source>Please open an audio file first: there is nothing to send yet.</source>
        <translation>Abra um arquivo de áudio primeiro: ainda não há nada para enviar.</translation>
    </message>
    <message>
        <source>The selection is empty: place its end after its begin, then send it.</source>
        <translation>A seleção está vazia: coloque o fim depois do início e depois envie-a.</translation>
    </message>
    <message>
        <source>iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?</source>
        <translation>Toques de iPhone podem ter no máximo 40 segundos. Enviar os primeiros 40 segundos?</translation>
    </message>
    <message>
        <source>The work folder %1 cannot take the ringtones for the phone.</source>
        <extracomment>%1 is the work folder</extracomment>
        <translation>A pasta de trabalho %1 não pode receber os toques para o celular.</translation>
    </message>
    <message>
        <source>The song is still being analysed: try again in a moment.</source>
        <translation>A música ainda está sendo analisada: tente de novo em instantes.</translation>
    </message>
    <message>
        <source>No notification can be suggested for this file.</source>
        <translation>Nenhuma notificação pode ser sugerida para este arquivo.</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo de reprodução aberto</translation>
    </message>
    <message>
        <source>The specified parameter is out of range for the specified command.</source>
        <translation>O parâmetro especificado está fora do intervalo para o comando especificado.</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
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
        <translation>O codificador foi encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>Only .mp3, .amr, .m4r and .ogg targets can be written: %1</source>
        <translation>Somente destinos .mp3, .amr, .m4r e .ogg podem ser gravados: %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: %1 is missing or could be changed by other users.</source>
        <extracomment>%1 is the encoder tool&apos;s path</extracomment>
        <translation>O codificador não está disponível: %1 está ausente ou poderia ser alterado por outros usuários.</translation>
    </message>
    <message>
        <source>The encoder tool could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>O codificador não pôde ser iniciado: %1</translation>
    </message>
    <message>
        <source>The encoder tool failed (exit status %1).</source>
        <translation>O codificador falhou (código de saída %1).</translation>
    </message>
    <message>
        <source>The encoder tool wrote no file at %1</source>
        <translation>O codificador não gravou nenhum arquivo em %1</translation>
    </message>
    <message>
        <source>The encoder tool is unavailable: it could not be written to %1 (%2).</source>
        <extracomment>%1 is the encoder tool&apos;s path, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>O codificador não está disponível: não foi possível gravá-lo em %1 (%2).</translation>
    </message>
</context>
</TS>
