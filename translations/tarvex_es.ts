<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>tarvex::BackupDialog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Ch 1 Rx</source>
        <translation>Canal 1 Rx</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Abrir copia de seguridad</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>Todos los puertos</translation>
    </message>
    <message>
        <source>What the radio held before each write, newest first, in %1</source>
        <translation>Lo que tenía la radio antes de cada escritura, la más reciente primero, en %1</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>ID del equipo</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchRowsModel</name>
    <message>
        <source>no device</source>
        <translation>sin dispositivo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>ID de la radio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWindow</name>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>Folder for the radios&apos; plans</source>
        <translation>Carpeta para los planes de las radios</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used; no radio was read.</source>
        <translation>No se puede usar la carpeta «%1»; no se leyó ninguna radio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID: type a number from 0 to 4294967295.</source>
        <translation>«%1» no es un ID de radio: escriba un número de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>The series has reached the largest ID, 4294967295.</source>
        <translation>La serie ha llegado al ID más alto, 4294967295.</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;</source>
        <translation>Guardado como «%1»</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>Siguiente ID libre: %1</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Radios on the bench</source>
        <translation>Radios en el banco</translation>
    </message>
    <message>
        <source>One row per port: port, device, radio ID, progress, status and result</source>
        <translation>Una fila por puerto: puerto, dispositivo, ID de la radio, progreso, estado y resultado</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Port to add</source>
        <translation>Puerto que añadir</translation>
    </message>
    <message>
        <source>&amp;Add Port</source>
        <translation>&amp;Añadir puerto</translation>
    </message>
    <message>
        <source>Re&amp;move Port</source>
        <translation>&amp;Quitar puerto</translation>
    </message>
    <message>
        <source>Takes the chosen row off the bench</source>
        <translation>Quita del banco la fila elegida</translation>
    </message>
    <message>
        <source>&amp;Find Cables</source>
        <translation>&amp;Buscar cables</translation>
    </message>
    <message>
        <source>Adds every port a USB programming cable stands behind</source>
        <translation>Añade cada puerto que tenga detrás un cable USB de programación</translation>
    </message>
    <message>
        <source>First I&amp;D:</source>
        <translation>Primer I&amp;D:</translation>
    </message>
    <message>
        <source>First ID of the series</source>
        <translation>Primer ID de la serie</translation>
    </message>
    <message>
        <source>&quot;Write IDs&quot; gives this ID to the first radio, the next to the next, and so on</source>
        <translation>«Escribir IDs» da este ID a la primera radio, el siguiente a la siguiente, y así sucesivamente</translation>
    </message>
    <message>
        <source>Radios counted</source>
        <translation>Radios contadas</translation>
    </message>
    <message>
        <source>Bench note</source>
        <translation>Nota del banco</translation>
    </message>
    <message>
        <source>&amp;Write All</source>
        <translation>&amp;Escribir todas</translation>
    </message>
    <message>
        <source>Writes the main window&apos;s plan into every radio at once, each backed up first</source>
        <translation>Escribe el plan de la ventana principal en todas las radios a la vez, cada una con su copia de seguridad antes</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>&amp;Leer todas</translation>
    </message>
    <message>
        <source>Saves each radio&apos;s plan into a folder</source>
        <translation>Guarda el plan de cada radio en una carpeta</translation>
    </message>
    <message>
        <source>Write &amp;IDs</source>
        <translation>Escribir &amp;IDs</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Next Round</source>
        <translation>Ronda &amp;siguiente</translation>
    </message>
    <message>
        <source>Connect the next radios, then press Enter</source>
        <translation>Conecte las radios siguientes y pulse Intro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Radios written: %1, verified: %2, read: %3, IDs written: %4, failed: %5</source>
        <translation>Radios escritas: %1, verificadas: %2, leídas: %3, IDs escritos: %4, fallidas: %5</translation>
    </message>
    <message>
        <source>%1 is on the bench already.</source>
        <translation>%1 ya está en el banco.</translation>
    </message>
    <message>
        <source>No USB programming cable was found: add the ports the radios are on.</source>
        <translation>No se encontró ningún cable USB de programación: añada los puertos de las radios.</translation>
    </message>
    <message>
        <source>The radios on the bench are still at work. Stop them and close the bench?</source>
        <translation>Las radios del banco siguen trabajando. ¿Detenerlas y cerrar el banco?</translation>
    </message>
    <message>
        <source>A radio stopped part-way through a write holds part of the new plan and must be written again.</source>
        <translation>Una radio detenida a mitad de escritura tiene parte del plan nuevo y debe escribirse de nuevo.</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWords</name>
    <message>
        <source>Verified</source>
        <translation>Verificada</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leída</translation>
    </message>
    <message>
        <source>ID written</source>
        <translation>ID escrito</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>No abierto</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Nothing was sent: the radio holds what it held.</source>
        <translation>No se envió nada: la radio conserva lo que tenía.</translation>
    </message>
    <message>
        <source>The radio is unchanged; no file was saved.</source>
        <translation>La radio no ha cambiado; no se guardó ningún archivo.</translation>
    </message>
    <message>
        <source>The radio holds its old ID or ID %1: read it to be sure.</source>
        <translation>La radio tiene su ID anterior o el ID %1: léalo para asegurarse.</translation>
    </message>
    <message>
        <source>Nothing was written: the radio holds its own plan.</source>
        <translation>No se escribió nada: la radio conserva su propio plan.</translation>
    </message>
    <message>
        <source>The radio may hold part of the new plan: write it again.</source>
        <translation>La radio puede tener parte del plan nuevo: escríbala de nuevo.</translation>
    </message>
    <message>
        <source>The radio holds the new plan, not verified.</source>
        <translation>La radio tiene el plan nuevo, sin verificar.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelGrid</name>
    <message>
        <source>channel %1 %2</source>
        <translation>canal %1 %2</translation>
    </message>
    <message>
        <source>Pick a code</source>
        <translation>Elegir un código</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Not pasted: %1.</source>
        <translation>No pegado: %1.</translation>
    </message>
    <message>
        <source>%1 values not pasted, the first %2.</source>
        <translation>%1 valores no pegados, el primero %2.</translation>
    </message>
    <message>
        <source>1 row beyond channel %1 not pasted.</source>
        <translation>1 fila más allá del canal %1 no pegada.</translation>
    </message>
    <message>
        <source>%1 rows beyond channel %2 not pasted.</source>
        <translation>%1 filas más allá del canal %2 no pegadas.</translation>
    </message>
    <message>
        <source>1 value beyond the last column not pasted.</source>
        <translation>1 valor más allá de la última columna no pegado.</translation>
    </message>
    <message>
        <source>%1 values beyond the last column not pasted.</source>
        <translation>%1 valores más allá de la última columna no pegados.</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>Frecuencia Rx</translation>
    </message>
    <message>
        <source>Rx Code</source>
        <translation>Código Rx</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>Frecuencia Tx</translation>
    </message>
    <message>
        <source>Tx Code</source>
        <translation>Código Tx</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>ancho de banda</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelSheet</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>Número total de canales</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>Bloqueo de canal ocupado</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Duplex %1 %2 MHz</source>
        <translation>Dúplex %1 %2 MHz</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Rx MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>Código Rx</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Tx MHz</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>Código Tx</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>ancho de banda</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Huella %1</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Radio on %1, read %2</source>
        <translation>Radio en %1, leída el %2</translation>
    </message>
</context>
<context>
    <name>tarvex::EngineeringWindow</name>
    <message>
        <source>工程模式</source>
        <translation>Modo de ingeniería</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>RSSI Narrow</source>
        <translation>RSSI estrecha</translation>
    </message>
    <message>
        <source>RSSI Wide</source>
        <translation>RSSI ancha</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>RSSI Narrow threshold</source>
        <translation>Umbral RSSI estrecha</translation>
    </message>
    <message>
        <source>RSSI Wide threshold</source>
        <translation>Umbral RSSI ancha</translation>
    </message>
    <message>
        <source>RSSI Narrow value</source>
        <translation>Valor RSSI estrecha</translation>
    </message>
    <message>
        <source>RSSI Wide value</source>
        <translation>Valor RSSI ancha</translation>
    </message>
    <message>
        <source>Writes both thresholds into the radio</source>
        <translation>Escribe ambos umbrales en la radio</translation>
    </message>
    <message>
        <source>Reads both thresholds from the radio</source>
        <translation>Lee ambos umbrales de la radio</translation>
    </message>
</context>
<context>
    <name>tarvex::FileWords</name>
    <message>
        <source>The backups folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta de copias «%1».</translation>
    </message>
    <message>
        <source>No backup can be saved in &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar ninguna copia en «%1»: %2.</translation>
    </message>
    <message>
        <source>The backup could not be saved in &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la copia en «%1»: %2.</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation>No se pudo guardar el archivo de canales «%1»: %2. Un archivo anterior con ese nombre sigue sin cambios.</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be opened: %2.</source>
        <translation>No se pudo abrir el archivo de canales «%1»: %2.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>it holds %1 where a channel file has %2, each ending in CR LF</source>
        <translation>contiene %1 donde un archivo de canales tiene %2, cada una terminada en CR LF</translation>
    </message>
    <message>
        <source>it contains NUL bytes</source>
        <translation>contiene bytes NUL</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a complete channel file: %2.</source>
        <translation>El archivo «%1» no es un archivo de canales completo: %2.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> The lines it lacks were not loaded.</source>
        <translation> Las líneas que faltan no se cargaron.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 lines where a channel file has %3: </source>
        <translation>El archivo «%1» contiene %2 líneas donde un archivo de canales tiene %3: </translation>
    </message>
    <message>
        <source>lines %1 to %2 were read as the region and settings again, and the last of them stand</source>
        <translation>las líneas %1 a %2 se leyeron de nuevo como región y ajustes, y valen las últimas</translation>
    </message>
    <message>
        <source>; the blank lines after them were left out</source>
        <translation>; las líneas en blanco posteriores se omitieron</translation>
    </message>
    <message>
        <source>the blank lines after line %1 were left out</source>
        <translation>se omitieron las líneas en blanco tras la línea %1</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>es un dispositivo o una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>it is far too large to be a channel file</source>
        <translation>es demasiado grande para ser un archivo de canales</translation>
    </message>
    <message>
        <source>channel %1: the frequency &quot;%2&quot; is not a number</source>
        <translation>canal %1: la frecuencia «%2» no es un número</translation>
    </message>
    <message>
        <source>a frequency is not a number</source>
        <translation>una frecuencia no es un número</translation>
    </message>
    <message>
        <source>channel %1: &quot;%2&quot; is no code</source>
        <translation>canal %1: «%2» no es ningún código</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «%2» no es un número</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the radio&apos;s %3 to %4 MHz</source>
        <translation>%1 %2 MHz está fuera de los %3 a %4 MHz de la radio</translation>
    </message>
    <message>
        <source>%1 %2 MHz lies on neither the %3 kHz nor the %4 kHz raster</source>
        <translation>%1 %2 MHz no cae ni en la rejilla de %3 kHz ni en la de %4 kHz</translation>
    </message>
    <message>
        <source>Tx frequency</source>
        <translation>Frecuencia Tx</translation>
    </message>
    <message>
        <source>Duplex &quot;off&quot; (receive only): the radio cannot keep one channel from transmitting</source>
        <translation>Duplex «off» (solo recepción): la radio no puede impedir que un canal transmita</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</source>
        <translation>Duplex «%1» no es ninguno de &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is in neither model&apos;s code list</source>
        <translation>%1 %2 no está en la lista de códigos de ningún modelo</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>tono</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation>%1 «%2» no es ningún código DCS</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>código DCS</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity «%1» no son dos letras N o R</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is unknown</source>
        <translation>CrossMode «%1» es desconocido</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; (reverse squelch) is nothing the radio can do</source>
        <translation>Tone «%1» (silenciador inverso) es algo que la radio no puede hacer</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is no tone mode</source>
        <translation>Tone «%1» no es ningún modo de tono</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot;: the radio works in FM and NFM only</source>
        <translation>Mode «%1»: la radio solo trabaja en FM y NFM</translation>
    </message>
    <message>
        <source>the unnamed column %1</source>
        <translation>la columna sin nombre %1</translation>
    </message>
    <message>
        <source>The radio has no place for %1; it was left out.</source>
        <translation>La radio no tiene sitio para %1; se omitió.</translation>
    </message>
    <message>
        <source>The radio has no place for %1; they were left out.</source>
        <translation>La radio no tiene sitio para %1; se omitieron.</translation>
    </message>
    <message>
        <source>The list has no header line naming a Frequency column.</source>
        <translation>La lista no tiene una línea de cabecera con una columna Frequency.</translation>
    </message>
    <message>
        <source>The row with Location &quot;%1&quot;: it is not a whole number.</source>
        <translation>La fila con Location «%1»: no es un número entero.</translation>
    </message>
    <message>
        <source>The list holds no row with a frequency.</source>
        <translation>La lista no contiene ninguna fila con frecuencia.</translation>
    </message>
    <message>
        <source>the Location comes twice.</source>
        <translation>la Location aparece dos veces.</translation>
    </message>
    <message>
        <source>The radio holds 25 channels; Locations %1 were left out.</source>
        <translation>La radio admite 25 canales; se omitieron las Locations %1.</translation>
    </message>
    <message>
        <source>Only the Professional code list holds %1; the plan is now &quot;2:Professional&quot;.</source>
        <translation>Solo la lista de códigos Professional contiene %1; el plan es ahora «2:Professional».</translation>
    </message>
    <message>
        <source>Location %1: %2</source>
        <translation>Location %1: %2</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWindow</name>
    <message>
        <source>Radio History</source>
        <translation>Historial de radios</translation>
    </message>
    <message>
        <source>every radio</source>
        <translation>todas las radios</translation>
    </message>
    <message>
        <source>every port</source>
        <translation>todos los puertos</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Since date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>none: this bench&apos;s own register only</source>
        <translation>ninguno: solo el registro propio de este banco</translation>
    </message>
    <message>
        <source>postgresql://[USER@]HOST[:PORT]/DATABASE; keep the password in ~/.pgpass</source>
        <translation>postgresql://[USUARIO@]HOST[:PUERTO]/BASE; guarde la contraseña en ~/.pgpass</translation>
    </message>
    <message>
        <source>Use Server</source>
        <translation>Usar servidor</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>ID de radio</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Shared register</source>
        <translation>Registro compartido</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Abrir copia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>The password was not kept: put it in ~/.pgpass (or PGPASSWORD), where the PostgreSQL client finds it. </source>
        <translation>La contraseña no se guardó: póngala en ~/.pgpass (o PGPASSWORD), donde la encuentra el cliente de PostgreSQL. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID (a number from 0 to 4294967295).</source>
        <translation>«%1» no es un ID de radio (un número de 0 a 4294967295).</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>No hay registros.</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>%1 de estos registros aún no están en el registro compartido; se envían cuando el servidor responda.</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWords</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>ID de radio</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Last words</source>
        <translation>Último mensaje</translation>
    </message>
</context>
<context>
    <name>tarvex::MainWindow</name>
    <message>
        <source>Program   </source>
        <translation>Programa   </translation>
    </message>
    <message>
        <source>Fill Rx</source>
        <translation>Rellenar Rx</translation>
    </message>
    <message>
        <source>Fill Tx</source>
        <translation>Rellenar Tx</translation>
    </message>
    <message>
        <source>确认要退出程序吗？</source>
        <translation>¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> No se escribió nada.</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>Importar CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Abrir copia de seguridad...</translation>
    </message>
    <message>
        <source>Back up before Write</source>
        <translation>Copia de seguridad antes de escribir</translation>
    </message>
    <message>
        <source>Verify after Write</source>
        <translation>Verificar después de escribir</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>Comparar con la radio</translation>
    </message>
    <message>
        <source>A frequency in the grid is not a number; the plan cannot be compared with the radio.</source>
        <translation>Una frecuencia de la tabla no es un número; el plan no se puede comparar con la radio.</translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation>La radio tiene el plan de la ventana.</translation>
    </message>
    <message>
        <source>The radio differs from the window (window -&gt; radio):</source>
        <translation>La radio difiere de la ventana (ventana -&gt; radio):</translation>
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
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source> The plan is unchanged.</source>
        <translation> El plan no ha cambiado.</translation>
    </message>
    <message>
        <source>Save Link Log...</source>
        <translation>Guardar registro de enlace...</translation>
    </message>
    <message>
        <source>About Tarvex</source>
        <translation>Acerca de Tarvex</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar el registro de enlace «%1»: %2.</translation>
    </message>
    <message>
        <source>System Default(&amp;D)</source>
        <translation>Predeterminado del &amp;sistema</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <translation>Configuración de canales</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>Bloqueo de canal ocupado</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Edición de canales</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>Número total de canales</translation>
    </message>
    <message>
        <source>Frequency step(k)</source>
        <translation>Paso de frecuencia (k)</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>SaveAs(&amp;s)</source>
        <translation>&amp;Guardar como</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Setup(&amp;S)</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Port(&amp;C)</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Rate(&amp;P)</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Other(&amp;O)</source>
        <translation>&amp;Otros</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Model(&amp;M)</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>Program(&amp;P)</source>
        <translation>&amp;Programar</translation>
    </message>
    <message>
        <source>Read(&amp;R)</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Write&amp;W)</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>Engineering model</source>
        <translation>Modo de ingeniería</translation>
    </message>
    <message>
        <source>TEST model</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>Write ID</source>
        <translation>Escribir ID</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la lista «%1»: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:
</source>
        <translation>No se importó nada de «%1»:
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>%1 channels imported from &quot;%2&quot;.</source>
        <translation>%1 canales importados de «%2».</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar la lista «%1»: %2.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation>Insertar canal</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Sort by Rx Frequency</source>
        <translation>Ordenar por frecuencia Rx</translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Aplicar a los seleccionados</translation>
    </message>
    <message>
        <source>%1 for %2 channels:</source>
        <translation>%1 para %2 canales:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in %2; nothing was set.</source>
        <translation>«%1» no es válido en %2; no se cambió nada.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>New plan (not saved)</source>
        <translation>Plan nuevo (sin guardar)</translation>
    </message>
    <message>
        <source>The sheet could not be printed on &quot;%1&quot;.</source>
        <translation>No se pudo imprimir la hoja en «%1».</translation>
    </message>
    <message>
        <source>the sheet could not be laid out</source>
        <translation>no se pudo componer la hoja</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar la hoja «%1»: %2.</translation>
    </message>
    <message>
        <source>Status of the radio link</source>
        <translation>Estado del enlace con la radio</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>The region&apos;s preset: its frequencies fill the channels</source>
        <translation>Preajuste de la región: sus frecuencias llenan los canales</translation>
    </message>
    <message>
        <source>Tx enable</source>
        <translation>Transmisión permitida</translation>
    </message>
    <message>
        <source>No transmitting on a busy channel</source>
        <translation>No transmitir en un canal ocupado</translation>
    </message>
    <message>
        <source>Frequency step in kHz</source>
        <translation>Paso de frecuencia en kHz</translation>
    </message>
    <message>
        <source>Fill Rx frequencies</source>
        <translation>Rellenar frecuencias Rx</translation>
    </message>
    <message>
        <source>Fills the Rx frequencies from channel 1 up by the frequency step</source>
        <translation>Rellena las frecuencias Rx desde el canal 1 según el paso de frecuencia</translation>
    </message>
    <message>
        <source>Fill Tx frequencies</source>
        <translation>Rellenar frecuencias Tx</translation>
    </message>
    <message>
        <source>Fills the Tx frequencies from channel 1 up by the frequency step</source>
        <translation>Rellena las frecuencias Tx desde el canal 1 según el paso de frecuencia</translation>
    </message>
    <message>
        <source>Open Stock List...</source>
        <translation>Abrir lista de canales estándar...</translation>
    </message>
    <message>
        <source>Check Plan</source>
        <translation>Comprobar plan</translation>
    </message>
    <message>
        <source>Plan check findings</source>
        <translation>Resultados de la comprobación del plan</translation>
    </message>
    <message>
        <source>Check Plan: %1</source>
        <translation>Comprobar plan: %1</translation>
    </message>
    <message>
        <source>The plan checks (profile %1) found %2. Write the plan anyway?</source>
        <translation>La comprobación del plan (perfil %1) encontró %2. ¿Escribir el plan de todos modos?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; lists them.</source>
        <translation>«%1» / «%2» los muestra.</translation>
    </message>
    <message>
        <source>Open Stock List</source>
        <translation>Abrir lista de canales estándar</translation>
    </message>
    <message>
        <source>Stock list:</source>
        <translation>Lista estándar:</translation>
    </message>
    <message>
        <source>The stock lists are not installed: no folder &quot;lists&quot; beside the program, nor share/tarvex/lists. The plan is unchanged.</source>
        <translation>Las listas estándar no están instaladas: no hay carpeta «lists» junto al programa ni share/tarvex/lists. El plan no ha cambiado.</translation>
    </message>
    <message>
        <source>Radio History...</source>
        <translation>Historial del equipo...</translation>
    </message>
    <message>
        <source> (with changes not saved)</source>
        <translation> (con cambios sin guardar)</translation>
    </message>
    <message>
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, save the link log of the operation that went wrong (Help / Save Link Log...) and send it, with the plan file you were writing or reading, to whoever gave you Tarvex.

Tarvex is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with NO WARRANTY.</source>
        <translation>Tarvex %1
Qt %2

Copias de seguridad de las radios antes de cada escritura: %3

Para informar de un problema, guarde el registro de enlace de la operación que falló (Ayuda / Guardar registro de enlace...) y envíelo, junto con el archivo del plan que estaba escribiendo o leyendo, a quien le proporcionó Tarvex.

Tarvex es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior. Se ofrece SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>The bench is at work: stopping it leaves the radios being written with part of the new plan, to be written again.</source>
        <translation>El banco está trabajando: detenerlo deja las radios que se escriben con parte del plan nuevo, para escribirlas de nuevo.</translation>
    </message>
    <message>
        <source>Bench...</source>
        <translation>Banco...</translation>
    </message>
    <message>
        <source>The main window&apos;s own operation is still running; the bench starts once it has finished.</source>
        <translation>La operación de la ventana principal sigue en curso; el banco empieza cuando termine.</translation>
    </message>
    <message>
        <source>Radio ID of the last radio read</source>
        <translation>ID del último equipo leído</translation>
    </message>
    <message>
        <source>Radio ID: %1</source>
        <translation>ID del equipo: %1</translation>
    </message>
    <message>
        <source>Radio ID: none</source>
        <translation>ID del equipo: ninguno</translation>
    </message>
</context>
<context>
    <name>tarvex::Notice</name>
    <message>
        <source>NOTE</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please check COM Port</source>
        <translation>Compruebe el puerto COM</translation>
    </message>
    <message>
        <source>please check COM Port</source>
        <translation>compruebe el puerto COM</translation>
    </message>
    <message>
        <source>Transmission Error</source>
        <translation>Error de transmisión</translation>
    </message>
    <message>
        <source>Transmission Error，Check Radio</source>
        <translation>Error de transmisión, compruebe la radio</translation>
    </message>
    <message>
        <source>Transmission ERROR</source>
        <translation>ERROR de transmisión</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Escritura cancelada</translation>
    </message>
    <message>
        <source>Write cancelled. The radio may now hold a partial plan: write it again.</source>
        <translation>Escritura cancelada. La radio puede tener ahora un plan incompleto: escríbalo de nuevo.</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Lectura cancelada</translation>
    </message>
    <message>
        <source>Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.</source>
        <translation>Lectura cancelada. Los canales leídos antes de detenerse están en la ventana: lea de nuevo para obtener el plan completo.</translation>
    </message>
    <message>
        <source>Write data to Radio</source>
        <translation>Escribir datos en la radio</translation>
    </message>
    <message>
        <source>Writing......</source>
        <translation>Escribiendo......</translation>
    </message>
    <message>
        <source>Write OK</source>
        <translation>Escritura correcta</translation>
    </message>
    <message>
        <source>Read data from Radio</source>
        <translation>Leer datos de la radio</translation>
    </message>
    <message>
        <source>Reading......</source>
        <translation>Leyendo......</translation>
    </message>
    <message>
        <source>Read OK</source>
        <translation>Lectura correcta</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Read Finished</source>
        <translation>Lectura terminada</translation>
    </message>
    <message>
        <source>Channel number error</source>
        <translation>Error en el número de canales</translation>
    </message>
    <message>
        <source>Num%1Channl %2 Frequency out of range，Please edit again</source>
        <translation>Frecuencia %2 del canal %1 fuera de rango, edítela de nuevo</translation>
    </message>
    <message>
        <source>Num%1Channl Frequency Input error，Please edit again</source>
        <translation>Error al introducir la frecuencia del canal %1, edítela de nuevo</translation>
    </message>
    <message>
        <source>Please Check COM</source>
        <translation>Compruebe el puerto COM</translation>
    </message>
    <message>
        <source>Please Open COM</source>
        <translation>Abra el puerto COM</translation>
    </message>
    <message>
        <source>Read Timeout</source>
        <translation>Tiempo de lectura agotado</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>ID error，Please Check again</source>
        <translation>Error de ID, compruébelo de nuevo</translation>
    </message>
    <message>
        <source>Write ID  ERROR</source>
        <translation>ERROR al escribir el ID</translation>
    </message>
    <message>
        <source>The radio link is busy with another operation. Try again when it has finished.</source>
        <translation>El enlace con la radio está ocupado con otra operación. Inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. Write without a backup?</source>
        <translation>No se pudo leer la radio, así que no se hizo copia de seguridad. ¿Escribir sin copia de seguridad?</translation>
    </message>
    <message>
        <source>Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4</source>
        <translation>La radio tiene RSSI estrecha %1, RSSI ancha %2: fuera de %3..%4</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>The radio did not answer %1.</source>
        <translation>La radio no respondió %1.</translation>
    </message>
    <message>
        <source>The progress window was closed.</source>
        <translation>Se cerró la ventana de progreso.</translation>
    </message>
    <message>
        <source>An unknown error ended the transmission.</source>
        <translation>Un error desconocido interrumpió la transmisión.</translation>
    </message>
    <message>
        <source>The serial port does not send</source>
        <translation>El puerto serie no envía</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>es un dispositivo o una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>it is far too large to be a frequency list</source>
        <translation>es demasiado grande para ser una lista de frecuencias</translation>
    </message>
    <message>
        <source>Nothing was written: the radio did not take the settings, so no channel was sent.</source>
        <translation>No se escribió nada: la radio no aceptó los ajustes, así que no se envió ningún canal.</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings, but none of its channels.</source>
        <translation>La radio contiene ahora parte del nuevo plan: sus ajustes, pero ninguno de sus canales.</translation>
    </message>
    <message>
        <source>The radio now holds the new settings and all %1 channels, but the write was not closed.</source>
        <translation>La radio contiene ahora los nuevos ajustes y los %1 canales, pero la escritura no se cerró.</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channel 1.</source>
        <translation>La radio contiene ahora parte del nuevo plan: sus ajustes y el canal 1.</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channels 1 to %1.</source>
        <translation>La radio contiene ahora parte del nuevo plan: sus ajustes y los canales 1 a %1.</translation>
    </message>
    <message>
        <source>No channel was sent, but the radio may have taken the new settings.</source>
        <translation>No se envió ningún canal, pero puede que la radio haya aceptado los nuevos ajustes.</translation>
    </message>
    <message>
        <source>No backup was made, so its previous plan is not kept: write a whole plan into it again.</source>
        <translation>No se hizo copia de seguridad, así que su plan anterior no se conserva: vuelva a escribir un plan completo.</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, choose &quot;Open Backup...&quot;, that file, then &quot;Write&quot;.</source>
        <translation>Su plan anterior está en la copia de seguridad %1: para restaurarlo, elija «Abrir copia de seguridad...», ese archivo y luego «Escribir».</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Verificación correcta</translation>
    </message>
    <message>
        <source>Verify failed (written -&gt; radio): %1</source>
        <translation>La verificación falló (escrito -&gt; radio): %1</translation>
    </message>
    <message>
        <source>written, but the radio could not be read back (%1): not verified</source>
        <translation>escrito, pero no se pudo volver a leer la radio (%1): no verificado</translation>
    </message>
    <message>
        <source>ID %1 written and read back</source>
        <translation>ID %1 escrito y vuelto a leer</translation>
    </message>
    <message>
        <source>ID %1 was sent but not read back (%2)</source>
        <translation>El ID %1 se envió, pero no se pudo volver a leer (%2)</translation>
    </message>
    <message>
        <source>ID %1 was sent, the radio gives %2</source>
        <translation>Se envió el ID %1; la radio da %2</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. %1</source>
        <translation>No se pudo leer la radio, así que no se hizo copia de seguridad. %1</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, run %2</source>
        <translation>Su plan anterior está en la copia de seguridad %1: para restaurarlo, ejecute %2</translation>
    </message>
    <message>
        <source>the settings (&quot;X&quot;)</source>
        <translation>a los ajustes (&quot;X&quot;)</translation>
    </message>
    <message>
        <source>channel %1 (&quot;W&quot;)</source>
        <translation>al canal %1 (&quot;W&quot;)</translation>
    </message>
    <message>
        <source>the request for its settings (&quot;S&quot;)</source>
        <translation>a la petición de sus ajustes (&quot;S&quot;)</translation>
    </message>
    <message>
        <source>the request for channel %1 (&quot;R&quot;)</source>
        <translation>a la petición del canal %1 (&quot;R&quot;)</translation>
    </message>
    <message>
        <source>the request &quot;%1&quot;</source>
        <translation>a la petición &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindings</name>
    <message>
        <source>the same as ch %1 in everything (Rx %2 MHz)</source>
        <translation>idéntico al canal %1 en todo (Rx %2 MHz)</translation>
    </message>
    <message>
        <source>Tx %1 MHz against %2 MHz</source>
        <translation>Tx %1 MHz frente a %2 MHz</translation>
    </message>
    <message>
        <source>codes %1 against %2</source>
        <translation>códigos %1 frente a %2</translation>
    </message>
    <message>
        <source>the same Rx %1 MHz as ch %2 with another %3</source>
        <translation>la misma Rx %1 MHz que el canal %2 con otro valor: %3</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Rx %1 MHz meets the intermodulation 2 x %2 - %3 = %4 MHz of the Tx of ch %5 and ch %6</source>
        <translation>Rx %1 MHz coincide con la intermodulación 2 x %2 - %3 = %4 MHz de las Tx de los canales %5 y %6</translation>
    </message>
    <message>
        <source> (and %1 other %2)</source>
        <translation> (y %1 %2 más)</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>par</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>pares</translation>
    </message>
    <message>
        <source>wide on %1 MHz, %2</source>
        <translation>ancho en %1 MHz, %2</translation>
    </message>
    <message>
        <source>Tx %1 MHz is none of %2 (%3)</source>
        <translation>Tx %1 MHz no es ninguno de %2 (%3)</translation>
    </message>
    <message>
        <source>Rx %1 MHz and Tx %2 MHz differ, but %3 has no repeaters</source>
        <translation>Rx %1 MHz y Tx %2 MHz difieren, pero %3 no tiene repetidores</translation>
    </message>
    <message>
        <source>Tx %1 MHz is %2</source>
        <translation>Tx %1 MHz es %2</translation>
    </message>
    <message>
        <source>frequency is empty</source>
        <translation>la frecuencia está vacía</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency</source>
        <translation>«%1» no es una frecuencia</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2 to %3 MHz</source>
        <translation>%1 MHz está fuera de la banda del equipo, de %2 a %3 MHz</translation>
    </message>
    <message>
        <source>%1 MHz is off both of the radio&apos;s rasters (%2 and %3 kHz steps from %4 MHz)</source>
        <translation>%1 MHz no cae en ninguna de las dos canalizaciones del equipo (pasos de %2 y %3 kHz desde %4 MHz)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>split by %1 MHz on Rx %2 MHz, which is no repeater output of %3</source>
        <translation>desplazamiento de %1 MHz en Rx %2 MHz, que no es una salida de repetidor de %3</translation>
    </message>
    <message>
        <source>split by %1 MHz, not the usual repeater offset of %2 MHz of %3 at Rx %4 MHz</source>
        <translation>desplazamiento de %1 MHz, no el habitual de repetidor de %2 MHz de %3 en Rx %4 MHz</translation>
    </message>
    <message>
        <source>Tx code %1 without the matching Rx code on a split channel</source>
        <translation>código Tx %1 sin el código Rx correspondiente en un canal con desplazamiento</translation>
    </message>
    <message>
        <source>Rx code %1 without the matching Tx code on a split channel</source>
        <translation>código Rx %1 sin el código Tx correspondiente en un canal con desplazamiento</translation>
    </message>
    <message>
        <source>Tx code %1 and Rx code %2 differ on a split channel</source>
        <translation>el código Tx %1 y el código Rx %2 difieren en un canal con desplazamiento</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>ningún %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ajustes</translation>
    </message>
    <message>
        <source>ch %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>sin resultados</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>advertencias</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>450 to 470 MHz, where Part 90 allows 12.5 kHz channels only</source>
        <translation>450 a 470 MHz, donde Part 90 solo permite canales de 12,5 kHz</translation>
    </message>
    <message>
        <source>one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only</source>
        <translation>uno de los canales FRS/GMRS 8 a 14, que son solo de 12,5 kHz</translation>
    </message>
    <message>
        <source>PMR446, whose channels are 12.5 kHz</source>
        <translation>PMR446, cuyos canales son de 12,5 kHz</translation>
    </message>
    <message>
        <source>the public walkie-talkie band, whose channels are 12.5 kHz</source>
        <translation>la banda de walkie-talkies de uso público, cuyos canales son de 12,5 kHz</translation>
    </message>
    <message>
        <source>UHF CB, whose channels are 12.5 kHz</source>
        <translation>UHF CB, cuyos canales son de 12,5 kHz</translation>
    </message>
    <message>
        <source>UHF CB channel 22 or 23, for data only: no voice</source>
        <translation>el canal 22 o 23 de UHF CB, solo para datos: sin voz</translation>
    </message>
    <message>
        <source>UHF CB channel 61, 62 or 63, which are reserved</source>
        <translation>el canal 61, 62 o 63 de UHF CB, que están reservados</translation>
    </message>
    <message>
        <source>no region</source>
        <translation>ninguna región</translation>
    </message>
    <message>
        <source>US Part 90</source>
        <translation>US Part 90</translation>
    </message>
    <message>
        <source>the 22 FRS/GMRS channels and the GMRS repeater inputs</source>
        <translation>los 22 canales FRS/GMRS y las entradas de repetidor GMRS</translation>
    </message>
    <message>
        <source>the 16 PMR446 channels</source>
        <translation>los 16 canales PMR446</translation>
    </message>
    <message>
        <source>the 20 public walkie-talkie channels</source>
        <translation>los 20 canales de walkie-talkie de uso público</translation>
    </message>
    <message>
        <source>the 80 UHF CB channels</source>
        <translation>los 80 canales UHF CB</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindingsWindow</name>
    <message>
        <source>Check Plan</source>
        <translation>Comprobar plan</translation>
    </message>
    <message>
        <source>Region profile</source>
        <translation>Perfil regional</translation>
    </message>
    <message>
        <source>Region profile:</source>
        <translation>Perfil regional:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>As the region suggests (%1)</source>
        <translation>Según la región (%1)</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanWords</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Rx MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Tx MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>Código Rx</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>Código Tx</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation>Canales en uso</translation>
    </message>
    <message>
        <source>Fill step</source>
        <translation>Paso de relleno</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Busy-channel lock</source>
        <translation>Bloqueo de canal ocupado</translation>
    </message>
    <message>
        <source>ch %1  %2</source>
        <translation>canal %1  %2</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency%3 %4.</source>
        <translation>Canal %1, frecuencia %2%3 %4.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot;%3 cannot be sent to the radio: it must be %4.</source>
        <translation>%1 «%2»%3 no se puede enviar a la radio: debe ser %4.</translation>
    </message>
    <message>
        <source>region</source>
        <translation>La región</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>una de %1</translation>
    </message>
    <message>
        <source>channel %1 %2 code</source>
        <translation>El código %2 del canal %1</translation>
    </message>
    <message>
        <source>a code of the %1 list</source>
        <translation>un código de la lista %1</translation>
    </message>
    <message>
        <source>channel %1 bandwidth</source>
        <translation>El ancho de banda del canal %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1 setting</source>
        <translation>El ajuste %1</translation>
    </message>
    <message>
        <source> (channel file line %1)</source>
        <translation> (línea %1 del archivo de canales)</translation>
    </message>
    <message>
        <source>total number of channels</source>
        <translation>El número total de canales</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>is outside %1 to %2 MHz</source>
        <translation>está fuera de %1 a %2 MHz</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency &quot;%3&quot; is not a number.</source>
        <translation>Canal %1, frecuencia %2 «%3» no es un número.</translation>
    </message>
    <message>
        <source>No channel in use is selected.</source>
        <translation>No hay ningún canal en uso seleccionado.</translation>
    </message>
    <message>
        <source>Channel 1 is the first channel; nothing moved.</source>
        <translation>El canal 1 es el primero; no se movió nada.</translation>
    </message>
    <message>
        <source>Channel %1 is the last channel in use; nothing moved.</source>
        <translation>El canal %1 es el último en uso; no se movió nada.</translation>
    </message>
    <message>
        <source>All %1 channels are in use; a new channel would push channel %1 out.</source>
        <translation>Los %1 canales están en uso; un canal nuevo dejaría fuera el canal %1.</translation>
    </message>
    <message>
        <source>At least one channel stays in use; nothing was deleted.</source>
        <translation>Al menos un canal sigue en uso; no se borró nada.</translation>
    </message>
</context>
<context>
    <name>tarvex::PortMenu</name>
    <message>
        <source>COM Open</source>
        <translation>COM abierto</translation>
    </message>
    <message>
        <source>COM Closed</source>
        <translation>COM cerrado</translation>
    </message>
    <message>
        <source>COM1 error</source>
        <translation>Error de COM1</translation>
    </message>
    <message>
        <source>COM2 Error</source>
        <translation>Error de COM2</translation>
    </message>
    <message>
        <source>COM3 Error</source>
        <translation>Error de COM3</translation>
    </message>
    <message>
        <source>COM4 Error</source>
        <translation>Error de COM4</translation>
    </message>
    <message>
        <source>COM5 Error</source>
        <translation>Error de COM5</translation>
    </message>
    <message>
        <source>COM6 Error</source>
        <translation>Error de COM6</translation>
    </message>
    <message>
        <source>COM Error</source>
        <translation>Error de COM</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>No device for COM%1</source>
        <translation>Ningún dispositivo para COM%1</translation>
    </message>
</context>
<context>
    <name>tarvex::SplashWindow</name>
    <message>
        <source>Radio Progrmming Software</source>
        <translation>Software de programación de radios</translation>
    </message>
    <message>
        <source>OK(&amp;Q)</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Ver：1.0.0.0</source>
        <translation>Versión: 1.0.0.0</translation>
    </message>
    <message>
        <source>date：2015.11</source>
        <translation>fecha: 2015.11</translation>
    </message>
</context>
<context>
    <name>tarvex::TestWindow</name>
    <message>
        <source>测试模式</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>RSSI Monitor</source>
        <translation>Monitor de RSSI</translation>
    </message>
    <message>
        <source>RSSI(Reg68)</source>
        <translation>RSSI (Reg68)</translation>
    </message>
    <message>
        <source>SNR(Reg102)</source>
        <translation>SNR (Reg102)</translation>
    </message>
    <message>
        <source>AFC(Reg70)</source>
        <translation>AFC (Reg70)</translation>
    </message>
    <message>
        <source>AudioLv(Reg74)</source>
        <translation>Nivel de audio (Reg74)</translation>
    </message>
    <message>
        <source>Battery AD</source>
        <translation>AD de batería</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start RSSI Monitor</source>
        <translation>Iniciar monitor de RSSI</translation>
    </message>
    <message>
        <source>Stop RSSI Monitor</source>
        <translation>Detener monitor de RSSI</translation>
    </message>
    <message>
        <source>Start Battery AD</source>
        <translation>Iniciar AD de batería</translation>
    </message>
    <message>
        <source>Stop Battery AD</source>
        <translation>Detener AD de batería</translation>
    </message>
    <message>
        <source>Red while the battery is charging, green otherwise</source>
        <translation>Rojo mientras la batería se carga, verde en otro caso</translation>
    </message>
</context>
<context>
    <name>tarvex::WriteIdWindow</name>
    <message>
        <source>Write ID</source>
        <translation>Escribir ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Read ID</source>
        <translation>Leer ID</translation>
    </message>
    <message>
        <source>Green after a good write or read, red after a failed one</source>
        <translation>Verde tras una escritura o lectura correcta, rojo tras una fallida</translation>
    </message>
    <message>
        <source>How many IDs were written</source>
        <translation>Cuántos ID se han escrito</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::CommandHelp</name>
    <message>
        <source>write without reading the radio into a backup first</source>
        <translation>escribir sin leer antes la radio en una copia</translation>
    </message>
    <message>
        <source>the backups folder (default ~/.local/share/Tarvex/backups)</source>
        <translation>la carpeta de copias (por omisión ~/.local/share/Tarvex/backups)</translation>
    </message>
    <message>
        <source>only the backups of this port (COM3, /dev/ttyUSB0)</source>
        <translation>solo las copias de este puerto (COM3, /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>only the backups of the radio with this ID</source>
        <translation>solo las copias de la radio con este ID</translation>
    </message>
    <message>
        <source>list the backups made before each write, newest first</source>
        <translation>listar las copias hechas antes de cada escritura, la más reciente primero</translation>
    </message>
    <message>
        <source>Lists the backups that every write makes of what the radio held before it,
newest first: the time, the port, the radio&apos;s ID (when it told one), the
number of channels, channel 1&apos;s Rx frequency and the file. Each file is an
ordinary channel file: &apos;write FILE&apos;
puts that plan back into a radio. A file that is no complete channel file
is listed as damaged, with the reason on standard error.

The backups folder is ~/.local/share/Tarvex/backups unless --backup-dir
names another; it keeps the newest 10 backups of every radio (by its ID, or
by its port for a radio without one) and every backup of the last 30 days.</source>
        <translation>Lista las copias que cada escritura hace de lo que la radio tenía antes,
la más reciente primero: la hora, el puerto, el ID de la radio (si lo dio), el
número de canales, la frecuencia Rx del canal 1 y el archivo. Cada archivo es un
archivo de canales normal: &apos;write FILE&apos;
devuelve ese plan a una radio. Un archivo que no es un archivo de canales completo
aparece como damaged, con el motivo en la salida de error.

La carpeta de copias es ~/.local/share/Tarvex/backups salvo que --backup-dir
indique otra; guarda las 10 copias más recientes de cada radio (por su ID, o
por su puerto si la radio no tiene) y todas las copias de los últimos 30 días.</translation>
    </message>
    <message>
        <source>list what the plan checks find in a channel file</source>
        <translation>listar lo que las comprobaciones del plan encuentran en un archivo de canales</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
findings of the plan checks, one a line: the channel (or &quot;settings&quot;), the
level (error: the radio will not work as meant; warning: probably not what was
meant; note) and a sentence with the numbers, as in

  ch 3  error  Tx 512.00000 MHz is outside the radio&apos;s band 400 to 490 MHz

The checks: a Tx frequency outside the radio&apos;s band, a frequency off both
rasters (errors); duplicated channels, the same Rx frequency with another Tx
or codes (warnings); a split that is not the band&apos;s repeater offset, a split
channel sending a code it does not listen for or the other way round,
third-order intermodulation of two Tx frequencies on an Rx frequency (notes);
and the rules of the region profile, by default the one the plan&apos;s region
suggests (1:USA: us-part90, 2:CHINA: china-public, otherwise none). A line on
standard error counts them. The exit status is 0 without findings, 1 with any
and 2 when the file or the profile is wrong. Findings never stop a write;
&apos;write --check&apos; refuses a plan with errors.</source>
        <translation>Abre el archivo de canales FILE como lo hace la orden Abrir de la ventana e imprime los
hallazgos de las comprobaciones del plan, uno por línea: el canal (o &quot;settings&quot;), el
nivel (error: la radio no funcionará como se quería; warning: probablemente no es lo que
se quería; note) y una frase con los números, como en

  ch 3  error  Tx 512.00000 MHz is outside the radio&apos;s band 400 to 490 MHz

Las comprobaciones: una frecuencia Tx fuera de la banda de la radio, una frecuencia fuera de
ambas rejillas (errores); canales duplicados, la misma frecuencia Rx con otra Tx
u otros códigos (avisos); un desplazamiento que no es el de repetidor de la banda, un canal
dividido que envía un código que no escucha o al revés,
intermodulación de tercer orden de dos frecuencias Tx sobre una frecuencia Rx (notas);
y las reglas del perfil de región, por omisión el que sugiere la región del plan
(1:USA: us-part90, 2:CHINA: china-public, si no none). Una línea en la
salida de error los cuenta. El estado de salida es 0 sin hallazgos, 1 con alguno
y 2 cuando el archivo o el perfil son incorrectos. Los hallazgos nunca detienen una escritura;
&apos;write --check&apos; rechaza un plan con errores.</translation>
    </message>
    <message>
        <source>compare the radio with a channel file, or two files</source>
        <translation>comparar la radio con un archivo de canales, o dos archivos</translation>
    </message>
    <message>
        <source>With FILE alone: reads the radio and compares it with the plan in FILE, taken as
a write would send it (frequencies refreshed onto their raster). With OTHER:
compares the two files. Prints only what differs, one line per channel field or
setting, first plan -&gt; second (FILE -&gt; radio, FILE -&gt; OTHER), e.g.
  ch 7  Tx code  D023 -&gt; I023
The fill step is no part of the radio and counts only between two files.
A file with fewer than 132 lines or with NUL bytes, which is no complete
channel file and would compare lines of the default plan, is refused unless
--force is given.

Exit status: 0 the same, 1 different (or, with stderr saying so, the radio did
not answer), 2 bad input (arguments, an unreadable or incomplete file, a port
that cannot be opened).</source>
        <translation>Con FILE solo: lee la radio y la compara con el plan de FILE, tomado como
lo enviaría una escritura (frecuencias ajustadas a su rejilla). Con OTHER:
compara los dos archivos. Imprime solo lo que difiere, una línea por campo de canal o
ajuste, primer plan -&gt; segundo (FILE -&gt; radio, FILE -&gt; OTHER), p. ej.
  ch 7  Tx code  D023 -&gt; I023
El paso de relleno no forma parte de la radio y solo cuenta entre dos archivos.
Un archivo con menos de 132 líneas o con bytes NUL, que no es un archivo de canales
completo y compararía líneas del plan por omisión, se rechaza salvo que
se dé --force.

Estado de salida: 0 iguales, 1 distintos (o, si stderr lo dice, la radio no
respondió), 2 entrada incorrecta (argumentos, un archivo ilegible o incompleto, un puerto
que no se puede abrir).</translation>
    </message>
    <message>
        <source>compare a file that is no complete channel file all the same</source>
        <translation>comparar de todos modos un archivo que no es un archivo de canales completo</translation>
    </message>
    <message>
        <source>write a channel file as a CSV frequency list</source>
        <translation>escribir un archivo de canales como lista de frecuencias CSV</translation>
    </message>
    <message>
        <source>Opens the channel file FILE and writes its channels in use (1 to the number of
channels) as Locations 1..n of a CSV frequency list in the column layout that
spreadsheets and other radio programmers share: Location, Name, Frequency,
Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
CrossMode, Mode, TStep, ... A different Tx frequency becomes Duplex &quot;+&quot; or &quot;-&quot;
with Offset, the pair of codes the simplest tone mode that holds it, narrow
&quot;NFM&quot; and wide &quot;FM&quot;. To OUT.csv, or standard output without -o.

The list has no place for the model, the region and the radio-wide settings:
standard error names what stays behind. A file with fewer than 132 lines or
with NUL bytes, which is no complete channel file and would export lines of
the default plan, is refused unless --force is given.</source>
        <translation>Abre el archivo de canales FILE y escribe sus canales en uso (1 hasta el número de
canales) como Locations 1..n de una lista de frecuencias CSV con la disposición de columnas que
comparten las hojas de cálculo y otros programadores de radios: Location, Name, Frequency,
Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
CrossMode, Mode, TStep, ... Una frecuencia Tx distinta se convierte en Duplex &quot;+&quot; o &quot;-&quot;
con Offset, el par de códigos en el modo de tono más simple que lo contiene, estrecho en
&quot;NFM&quot; y ancho en &quot;FM&quot;. A OUT.csv, o a la salida estándar sin -o.

La lista no tiene sitio para el modelo, la región ni los ajustes generales de la radio:
la salida de error dice lo que queda fuera. Un archivo con menos de 132 líneas o
con bytes NUL, que no es un archivo de canales completo y exportaría líneas del
plan por omisión, se rechaza salvo que se dé --force.</translation>
    </message>
    <message>
        <source>the list to write (&quot;-&quot;: standard output)</source>
        <translation>la lista a escribir (&quot;-&quot;: salida estándar)</translation>
    </message>
    <message>
        <source>export a file that is no complete channel file all the same</source>
        <translation>exportar de todos modos un archivo que no es un archivo de canales completo</translation>
    </message>
    <message>
        <source>only the records of the radio with this ID</source>
        <translation>solo los registros de la radio con este ID</translation>
    </message>
    <message>
        <source>only the records of this port (COM3, /dev/ttyUSB0)</source>
        <translation>solo los registros de este puerto (COM3, /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>only records from this local date or time on (2026-12-16, 2026-12-16 21:04)</source>
        <translation>solo los registros desde esta fecha u hora local (2026-12-16, 2026-12-16 21:04)</translation>
    </message>
    <message>
        <source>comma-separated, every field, times in UTC</source>
        <translation>separado por comas, todos los campos, horas en UTC</translation>
    </message>
    <message>
        <source>list the register&apos;s records of every operation on a radio, newest first</source>
        <translation>listar los registros de cada operación sobre una radio, el más reciente primero</translation>
    </message>
    <message>
        <source>Lists the register&apos;s records, newest first: when, on which bench (host) and
by whom, the port, the radio&apos;s ID, the operation, its result, the plan file,
the backup read before a write, the milliseconds and the radio&apos;s last words.
A backup named here goes back into the radio with &apos;write FILE&apos;.

The register is ~/.local/share/Tarvex/register.sqlite. With a shared register
(--register, or the one the window&apos;s settings name) every bench&apos;s records are
listed, and those of this bench that have not reached the server yet are
marked &quot;waiting&quot;. Put the server&apos;s password in ~/.pgpass or PGPASSWORD, not
in the URL.</source>
        <translation>Lista los registros, el más reciente primero: cuándo, en qué banco (host) y
por quién, el puerto, el ID de la radio, la operación, su resultado, el archivo del plan,
la copia leída antes de una escritura, los milisegundos y el último mensaje de la radio.
Una copia nombrada aquí vuelve a la radio con &apos;write FILE&apos;.

El registro es ~/.local/share/Tarvex/register.sqlite. Con un registro compartido
(--register, o el que indican los ajustes de la ventana) se listan los registros de
todos los bancos, y los de este banco que aún no han llegado al servidor se
marcan &quot;waiting&quot;. Ponga la contraseña del servidor en ~/.pgpass o PGPASSWORD, no
en la URL.</translation>
    </message>
    <message>
        <source>read the radio ID, or write IDs into a series of radios</source>
        <translation>leer el ID de la radio, o escribir IDs en una serie de radios</translation>
    </message>
    <message>
        <source>read: prints the radio&apos;s ID.
write ID: writes ID (0 to 4294967295) and prints
  written ID
  next ID+1
With --count K above 1 it writes K radios one after the other with the IDs
ID, ID+1, ...: after each success it waits for the next radio (Enter on a
terminal, a line on standard input otherwise; q or the end of the input
stops the series, exit status 0). It stops
at the first radio that fails, with exit status 1, and says which ID was not
written. A series that would run past 4294967295 is refused before any
radio is asked.

With --port given more than once, or --all, the IDs go to the ports in port
order, one radio after the other, ID, ID+1, ...: K IDs in all (default one per
port), round after round, waiting for the next radios between rounds (q or the
end of input stops). An ID counts as used only once the radio gives it back:
a radio that fails leaves its ID to the next one. The note under the ports
shows the next free ID; each ID written is printed as &apos;written ID PORT&apos;, and
&apos;next ID&apos; at the end. --log FILE adds one CSV line per radio to FILE.</source>
        <translation>read: imprime el ID de la radio.
write ID: escribe ID (0 a 4294967295) e imprime
  written ID
  next ID+1
Con --count K mayor que 1 escribe K radios una tras otra con los IDs
ID, ID+1, ...: tras cada éxito espera la siguiente radio (Intro en un
terminal, una línea en la entrada estándar si no; q o el fin de la entrada
detiene la serie, estado de salida 0). Se detiene
en la primera radio que falla, con estado de salida 1, y dice qué ID no se
escribió. Una serie que pasaría de 4294967295 se rechaza antes de preguntar
a ninguna radio.

Con --port dado más de una vez, o --all, los IDs van a los puertos en el orden
de los puertos, una radio tras otra, ID, ID+1, ...: K IDs en total (por omisión uno por
puerto), ronda tras ronda, esperando las siguientes radios entre rondas (q o el
fin de la entrada detiene). Un ID cuenta como usado solo cuando la radio lo devuelve:
una radio que falla deja su ID a la siguiente. La nota bajo los puertos
muestra el siguiente ID libre; cada ID escrito se imprime como &apos;written ID PORT&apos;, y
&apos;next ID&apos; al final. --log FILE añade una línea CSV por radio a FILE.</translation>
    </message>
    <message>
        <source>the number of radios to write (default 1; with several ports, one per port)</source>
        <translation>el número de radios a escribir (por omisión 1; con varios puertos, uno por puerto)</translation>
    </message>
    <message>
        <source>turn a CSV frequency list into a channel file</source>
        <translation>convertir una lista de frecuencias CSV en un archivo de canales</translation>
    </message>
    <message>
        <source>Reads a CSV frequency list (the column layout of &quot;export&quot;; columns found by
their header names in any order, missing ones taking their neutral values) and
writes a channel file: the rows with a frequency, in ascending Location order,
become channels 1, 2, ... and set the number of channels; the rest is the
default plan. A code that only the Professional list holds makes the plan
&quot;2:Professional&quot;.

Nothing is written, and the exit status is 2, when a row cannot be held exactly:
a frequency outside 400 to 490 MHz or off the 5 and 6.25 kHz rasters, a code in
neither code list, reverse squelch, Duplex &quot;off&quot;, a mode other than FM or NFM,
a number that does not read; every such row is listed by its Location. Rows
past the 25th, names, comments and other columns the radio has no place for are
left out with a warning on standard error.

With --list NAME the list is one of the stock lists that come with the program
(frs-gmrs, pmr446, china-public, uhf-cb-au-nz, in share/tarvex/lists), imported
the same way; --list alone lists them with the region profile each passes.</source>
        <translation>Lee una lista de frecuencias CSV (la disposición de columnas de &quot;export&quot;; las columnas se
encuentran por su nombre de cabecera en cualquier orden, las que faltan toman su valor neutro) y
escribe un archivo de canales: las filas con frecuencia, en orden ascendente de Location,
pasan a ser los canales 1, 2, ... y fijan el número de canales; el resto es el
plan por omisión. Un código que solo tiene la lista Professional hace el plan
&quot;2:Professional&quot;.

No se escribe nada, y el estado de salida es 2, cuando una fila no se puede guardar exactamente:
una frecuencia fuera de 400 a 490 MHz o fuera de las rejillas de 5 y 6,25 kHz, un código en
ninguna lista, silenciador inverso, Duplex &quot;off&quot;, un modo distinto de FM o NFM,
un número que no se puede leer; cada una de esas filas se lista por su Location. Las filas
después de la 25, los nombres, comentarios y otras columnas para las que la radio no tiene sitio
se omiten con un aviso en la salida de error.

Con --list NAME la lista es una de las listas de serie que vienen con el programa
(frs-gmrs, pmr446, china-public, uhf-cb-au-nz, en share/tarvex/lists), importada
del mismo modo; --list solo las lista con el perfil de región que cumple cada una.</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output)</source>
        <translation>el archivo de canales a escribir (&quot;-&quot;: salida estándar)</translation>
    </message>
    <message>
        <source>import the stock list NAME; alone: list the stock lists</source>
        <translation>importar la lista de serie NAME; solo: listar las listas de serie</translation>
    </message>
    <message>
        <source>show the radio&apos;s live register or battery reports</source>
        <translation>mostrar los informes en vivo de registros o de batería de la radio</translation>
    </message>
    <message>
        <source>Asks the radio to report and prints one line per report:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Two-byte values are shown unsigned (0 to 65535). The radio is told to stop
after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.
Exit status 1 when no report came at all.</source>
        <translation>Pide a la radio que informe e imprime una línea por informe:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Los valores de dos bytes se muestran sin signo (0 a 65535). Se indica a la radio que pare
tras S segundos, o con Ctrl+C; sin --seconds informa hasta Ctrl+C.
Estado de salida 1 cuando no llegó ningún informe.</translation>
    </message>
    <message>
        <source>stop after S seconds (&quot;.&quot; as decimal point)</source>
        <translation>parar tras S segundos (&quot;.&quot; como separador decimal)</translation>
    </message>
    <message>
        <source>list the ports COM1 to COM16 and their devices</source>
        <translation>listar los puertos COM1 a COM16 y sus dispositivos</translation>
    </message>
    <message>
        <source>Lists the ports COM1 to COM16 with the device each one reaches on this computer
and, where one is attached, its description (&quot;USB cable&quot; for a device on USB,
the cable&apos;s name, serial number), then the devices that no port number reaches. A port this user may not open
is marked NO PERMISSION, with the fix below the list.

USB programming cables take the lowest numbers, the native ports the next ones.
The environment variable TARVEX_COMn puts any device behind port n, e.g.
TARVEX_COM1=/dev/pts/7 for the simulated radio.</source>
        <translation>Lista los puertos COM1 a COM16 con el dispositivo al que llega cada uno en este equipo
y, si hay uno conectado, su descripción (&quot;USB cable&quot; para un dispositivo USB,
el nombre del cable, número de serie), y luego los dispositivos a los que no llega ningún número de puerto. Un puerto que este usuario no puede abrir
se marca NO PERMISSION, con la solución bajo la lista.

Los cables de programación USB toman los números más bajos, los puertos nativos los siguientes.
La variable de entorno TARVEX_COMn pone cualquier dispositivo tras el puerto n, p. ej.
TARVEX_COM1=/dev/pts/7 para la radio simulada.</translation>
    </message>
    <message>
        <source>read the radio&apos;s plan into a channel file</source>
        <translation>leer el plan de la radio en un archivo de canales</translation>
    </message>
    <message>
        <source>Reads the settings and the 25 channels from the radio and writes them as a
channel file to FILE, or to standard output without -o. Nothing is written
when the read fails: an existing FILE is replaced only by a complete read
that reached the disk. FILE must be a regular file in a writable folder, which
is checked before the radio is asked; for a device or a pipe use standard
output and a redirection.

With --port given more than once, or --all, every radio is read at once and
each plan saved in the folder FOLDER (made when missing) as the port&apos;s name
with .txt: COM3.txt, ttyUSB0.txt, pts-4.txt for /dev/pts/4. --log FILE adds
one CSV line per radio to FILE.</source>
        <translation>Lee los ajustes y los 25 canales de la radio y los escribe como
archivo de canales en FILE, o en la salida estándar sin -o. No se escribe nada
si la lectura falla: un FILE existente solo se sustituye por una lectura completa
que llegó al disco. FILE debe ser un archivo normal en una carpeta con permiso de escritura, lo que
se comprueba antes de preguntar a la radio; para un dispositivo o una tubería use la salida
estándar y una redirección.

Con --port dado más de una vez, o --all, se leen todas las radios a la vez y
cada plan se guarda en la carpeta FOLDER (creada si falta) con el nombre del puerto
y .txt: COM3.txt, ttyUSB0.txt, pts-4.txt para /dev/pts/4. --log FILE añade
una línea CSV por radio a FILE.</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output); the folder with several ports</source>
        <translation>el archivo de canales a escribir (&quot;-&quot;: salida estándar); la carpeta con varios puertos</translation>
    </message>
    <message>
        <source>read or write the two RSSI squelch thresholds</source>
        <translation>leer o escribir los dos umbrales de silenciador RSSI</translation>
    </message>
    <message>
        <source>read: asks the radio for its RSSI squelch thresholds and prints them as
  narrow N
  wide W
write NARROW WIDE: sets both thresholds. The engineering window offers 21 to
99; the radio takes any whole number from 0 to 255.</source>
        <translation>read: pide a la radio sus umbrales de silenciador RSSI y los imprime como
  narrow N
  wide W
write NARROW WIDE: fija ambos umbrales. La ventana de ingeniería ofrece de 21 a
99; la radio acepta cualquier número entero de 0 a 255.</translation>
    </message>
    <message>
        <source>print a channel sheet of a channel file or of the radio as a PDF</source>
        <translation>imprimir una hoja de canales de un archivo de canales o de la radio como PDF</translation>
    </message>
    <message>
        <source>Makes the channel sheet the window prints: the plan&apos;s name and the date, the
radio-wide settings, the channels in use as a table (Rx and Tx frequency and
code, bandwidth, and the Duplex direction and offset of a channel that sends
elsewhere than it listens), and under each page the plan&apos;s fingerprint (the
first 12 digits of the SHA-256 of the channel file) and the page number. A4,
or Letter where the locale measures in the US system. Needs no display.

Without FILE the radio on --port (COM1 by default) is read first and the sheet
is named after the port and the time of the read; its fingerprint is that of
the channel file the read would save. A FILE that is no complete channel file
makes no sheet. The PDF goes to OUT.pdf, replaced only by a complete sheet,
or to standard output when it is no terminal.</source>
        <translation>Hace la hoja de canales que imprime la ventana: el nombre del plan y la fecha, los
ajustes generales de la radio, los canales en uso como tabla (frecuencia y código Rx y
Tx, ancho de banda, y la dirección Duplex y el desplazamiento de un canal que transmite
en otra frecuencia que la que escucha), y bajo cada página la huella del plan (los
primeros 12 dígitos del SHA-256 del archivo de canales) y el número de página. A4,
o Letter donde la configuración regional mide en el sistema de EE. UU. No necesita pantalla.

Sin FILE se lee primero la radio en --port (COM1 por omisión) y la hoja
recibe el nombre del puerto y la hora de la lectura; su huella es la del
archivo de canales que guardaría la lectura. Un FILE que no es un archivo de canales completo
no da ninguna hoja. El PDF va a OUT.pdf, sustituido solo por una hoja completa,
o a la salida estándar cuando no es un terminal.</translation>
    </message>
    <message>
        <source>the PDF to write (&quot;-&quot;: standard output)</source>
        <translation>el PDF a escribir (&quot;-&quot;: salida estándar)</translation>
    </message>
    <message>
        <source>print a channel file as a table</source>
        <translation>imprimir un archivo de canales como tabla</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the
radio-wide settings. A file with fewer than 132 lines or with NUL bytes is
shown as loaded, with a warning on standard error; so is one with more lines,
and the warning says which settings stand (blank lines at the end of a file
are left out).</source>
        <translation>Abre el archivo de canales FILE como lo hace la orden Abrir de la ventana e imprime los
canales (frecuencia Rx y Tx, códigos, ancho de banda, en uso o no) y los
ajustes generales de la radio. Un archivo con menos de 132 líneas o con bytes NUL se
muestra tal como se cargó, con un aviso en la salida de error; igual uno con más líneas,
y el aviso dice qué ajustes valen (las líneas en blanco al final de un archivo
se omiten).</translation>
    </message>
    <message>
        <source>write a channel file into the radio</source>
        <translation>escribir un archivo de canales en la radio</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and writes the
plan into the radio: the settings, the 25 channels, then the end frame. A plan
that breaks a write-time rule (a frequency, a code or bandwidth the radio cannot
hold, the region, the number of channels) is refused before anything is sent.
So is a file with fewer than 132 lines or with NUL bytes, which is no complete
channel file and would bring lines of the default plan, unless --force is given.

Before the write the radio is read and what it held is saved as a channel
file in the backups folder (~/.local/share/Tarvex/backups, or --backup-dir),
named by the local time and the port: 2026-12-16_21-04-33_COM1.txt. A radio
that cannot be read is not written (exit status 1; --no-backup writes without
a backup), nor is one whose backup cannot be saved (exit status 2). The
folder keeps the newest 10 backups of every radio and all of the last 30
days; &apos;tarvex-cli backups&apos; lists them.

With --check the plan checks run first (see &apos;check&apos;; --profile picks the
region profile): their findings go to standard error, and a plan with an
error is not written (exit status 2).

With --verify the radio is read back after &quot;Write OK&quot; and compared with what
was written: &quot;Verify OK&quot;, or the differences on standard output as &quot;diff&quot;
prints them (written -&gt; radio) and exit status 1.

With --port given more than once, or --all, the plan goes into every radio at
once, one line per port showing how far each has got, then a table of the
results; a radio that fails (or a port that cannot be opened, or with --verify
a radio that holds something else) fails its own line only, and the exit
status is 1 when any radio failed. With --repeat the tool then waits for the
next radios (Enter; a line on standard input; q or the end of input stops)
and at the end says how many were written, verified and failed. --log FILE
adds one CSV line per radio to FILE: time, port, device, operation, plan
file, its SHA-256, ID, result, milliseconds, detail.</source>
        <translation>Abre el archivo de canales FILE como lo hace la orden Abrir de la ventana y escribe el
plan en la radio: los ajustes, los 25 canales y luego la trama final. Un plan
que incumple una regla de escritura (una frecuencia, un código o un ancho de banda que la radio no
puede guardar, la región, el número de canales) se rechaza antes de enviar nada.
Igual un archivo con menos de 132 líneas o con bytes NUL, que no es un archivo de canales
completo y traería líneas del plan por omisión, salvo que se dé --force.

Antes de escribir se lee la radio y lo que tenía se guarda como archivo de canales
en la carpeta de copias (~/.local/share/Tarvex/backups, o --backup-dir),
con el nombre de la hora local y el puerto: 2026-12-16_21-04-33_COM1.txt. Una radio
que no se puede leer no se escribe (estado de salida 1; --no-backup escribe sin
copia), ni una cuya copia no se puede guardar (estado de salida 2). La
carpeta guarda las 10 copias más recientes de cada radio y todas las de los
últimos 30 días; &apos;tarvex-cli backups&apos; las lista.

Con --check se hacen primero las comprobaciones del plan (vea &apos;check&apos;; --profile elige el
perfil de región): sus hallazgos van a la salida de error, y un plan con un
error no se escribe (estado de salida 2).

Con --verify se vuelve a leer la radio tras &quot;Write OK&quot; y se compara con lo que
se escribió: &quot;Verify OK&quot;, o las diferencias en la salida estándar tal como &quot;diff&quot;
las imprime (escrito -&gt; radio) y estado de salida 1.

Con --port dado más de una vez, o --all, el plan va a todas las radios a
la vez, una línea por puerto muestra hasta dónde ha llegado cada una, y luego una tabla de los
resultados; una radio que falla (o un puerto que no se puede abrir, o con --verify
una radio que tiene otra cosa) falla solo en su propia línea, y el estado de salida
es 1 si alguna radio falló. Con --repeat la herramienta espera luego las
siguientes radios (Intro; una línea en la entrada estándar; q o el fin de la entrada detiene)
y al final dice cuántas se escribieron, verificaron y fallaron. --log FILE
añade una línea CSV por radio a FILE: hora, puerto, dispositivo, operación, archivo
del plan, su SHA-256, ID, resultado, milisegundos, detalle.</translation>
    </message>
    <message>
        <source>write a file that is no complete channel file all the same</source>
        <translation>escribir de todos modos un archivo que no es un archivo de canales completo</translation>
    </message>
    <message>
        <source>read the radio back after the write and compare</source>
        <translation>volver a leer la radio tras la escritura y comparar</translation>
    </message>
    <message>
        <source>every port with a USB programming cable, at once</source>
        <translation>cada puerto con un cable de programación USB, a la vez</translation>
    </message>
    <message>
        <source>after each round, wait for the next radios (Enter; q or end of input stops)</source>
        <translation>tras cada ronda, esperar las siguientes radios (Intro; q o el fin de la entrada detiene)</translation>
    </message>
    <message>
        <source>add one CSV line per radio to FILE</source>
        <translation>añadir una línea CSV por radio a FILE</translation>
    </message>
    <message>
        <source>append what crossed the wire to FILE (- for standard error)</source>
        <translation>añadir a FILE lo que pasó por la línea (- para la salida de error)</translation>
    </message>
    <message>
        <source>the region profile to check against (%1); without it, the one the plan&apos;s region suggests</source>
        <translation>el perfil de región con el que comprobar (%1); sin él, el que sugiere la región del plan</translation>
    </message>
    <message>
        <source>refuse the plan when the plan checks find an error (see &apos;check&apos;)</source>
        <translation>rechazar el plan cuando las comprobaciones del plan encuentran un error (vea &apos;check&apos;)</translation>
    </message>
    <message>
        <source>the shop&apos;s shared register, postgresql://[USER@]HOST[:PORT]/DATABASE</source>
        <translation>el registro compartido del taller, postgresql://[USUARIO@]HOST[:PUERTO]/BASE</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::Tool</name>
    <message>
        <source> Nothing was written.</source>
        <translation> No se escribió nada.</translation>
    </message>
    <message>
        <source>. Nothing was written; --no-backup writes without a backup.</source>
        <translation>. No se escribió nada; --no-backup escribe sin copia.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; failed: %2</source>
        <translation>&apos;%1&apos; falló: %2</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Orden desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not use a port.</source>
        <translation>&apos;%1&apos; no usa ningún puerto.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>No se pudo escribir la salida estándar: %1.</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> of radio ID %1</source>
        <translation> de la radio con ID %1</translation>
    </message>
    <message>
        <source>No backups%1 in &quot;%2&quot;.</source>
        <translation>No hay copias%1 en «%2».</translation>
    </message>
    <message>
        <source>%1, profile %2: %3</source>
        <translation>%1, perfil %2: %3</translation>
    </message>
    <message>
        <source>the read was stopped; nothing was compared.</source>
        <translation>se detuvo la lectura; no se comparó nada.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>La lista</translation>
    </message>
    <message>
        <source>The list cannot carry the model &quot;%1&quot;, the region &quot;%2&quot; or the radio-wide settings (Tx &quot;%3&quot;, BusyCh Lock &quot;%4&quot;, FSK &quot;%5&quot;): an import of it comes back with the defaults there, and as &quot;%6&quot; unless a code needs the Professional list.</source>
        <translation>La lista no puede llevar el modelo «%1», la región «%2» ni los ajustes generales de la radio (Tx «%3», BusyCh Lock «%4», FSK «%5»): al importarla vuelven los valores por omisión, y «%6» salvo que un código necesite la lista Professional.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be exported: %2.</source>
        <translation>«%1» no se puede exportar: %2.</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date; write it as 2026-12-16 or 2026-12-16 21:04.</source>
        <translation>--since: «%1» no es una fecha; escríbala como 2026-12-16 o 2026-12-16 21:04.</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>No hay registros.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>%1 de estos registros aún no están en el registro compartido; se envían cuando el servidor responda.</translation>
    </message>
    <message>
        <source>the ID was not read.</source>
        <translation>no se leyó el ID.</translation>
    </message>
    <message>
        <source>%1 of %2 radios written</source>
        <translation>%1 de %2 radios escritas</translation>
    </message>
    <message>
        <source>ID %1 may not have been written (%2).</source>
        <translation>Puede que el ID %1 no se haya escrito (%2).</translation>
    </message>
    <message>
        <source>ID %1 was not written (%2).</source>
        <translation>El ID %1 no se escribió (%2).</translation>
    </message>
    <message>
        <source>Connect the next radio and press Enter to write ID %1.</source>
        <translation>Conecte la siguiente radio y pulse Intro para escribir el ID %1.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Stopped at the end of the input</source>
        <translation>Detenido al final de la entrada</translation>
    </message>
    <message>
        <source>%1; ID %2 was not written.</source>
        <translation>%1; el ID %2 no se escribió.</translation>
    </message>
    <message>
        <source>%1: %2; ID %3 was not written.</source>
        <translation>%1: %2; el ID %3 no se escribió.</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write ID&apos;</source>
        <translation>&apos;read&apos; o &apos;write ID&apos;</translation>
    </message>
    <message>
        <source>--count goes with &apos;id write&apos; only.</source>
        <translation>--count solo va con &apos;id write&apos;.</translation>
    </message>
    <message>
        <source>&apos;id read&apos; reads one radio: several ports, --all and --log go with &apos;id write&apos;.</source>
        <translation>&apos;id read&apos; lee una radio: varios puertos, --all y --log van con &apos;id write&apos;.</translation>
    </message>
    <message>
        <source>The channel file</source>
        <translation>El archivo de canales</translation>
    </message>
    <message>
        <source>The folder of the stock lists is missing.</source>
        <translation>Falta la carpeta de las listas de serie.</translation>
    </message>
    <message>
        <source>Stock lists: %1</source>
        <translation>Listas de serie: %1</translation>
    </message>
    <message>
        <source>There is no stock list &quot;%1&quot;; it must be one of %2.</source>
        <translation>No existe la lista de serie «%1»; debe ser una de %2.</translation>
    </message>
    <message>
        <source>%1: check it with --profile %2.</source>
        <translation>%1: compruébela con --profile %2.</translation>
    </message>
    <message>
        <source>import needs a CSV list (IN.csv), or --list NAME.</source>
        <translation>import necesita una lista CSV (IN.csv), o --list NAME.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la lista «%1»: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:</source>
        <translation>No se importó nada de «%1»:</translation>
    </message>
    <message>
        <source>The port went away: %1</source>
        <translation>El puerto desapareció: %1</translation>
    </message>
    <message>
        <source>No report came from the radio.</source>
        <translation>No llegó ningún informe de la radio.</translation>
    </message>
    <message>
        <source>&apos;registers&apos; or &apos;battery&apos;</source>
        <translation>&apos;registers&apos; o &apos;battery&apos;</translation>
    </message>
    <message>
        <source>--seconds must be a number above 0 and at most %1, not &apos;%2&apos;.</source>
        <translation>--seconds debe ser un número mayor que 0 y como mucho %1, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>
%1: you may not use these devices. To fix it, %2.</source>
        <translation>
%1: no puede usar estos dispositivos. Para arreglarlo, %2.</translation>
    </message>
    <message>
        <source>
No port number reaches these devices (set TARVEX_COMn to use one):</source>
        <translation>
Ningún número de puerto llega a estos dispositivos (defina TARVEX_COMn para usar uno):</translation>
    </message>
    <message>
        <source>The plan could not be written to standard output.</source>
        <translation>No se pudo escribir el plan en la salida estándar.</translation>
    </message>
    <message>
        <source>the read was stopped; no plan was printed.</source>
        <translation>se detuvo la lectura; no se imprimió ningún plan.</translation>
    </message>
    <message>
        <source>the read was stopped; &quot;%1&quot; was not written.</source>
        <translation>se detuvo la lectura; «%1» no se escribió.</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write NARROW WIDE&apos;</source>
        <translation>&apos;read&apos; o &apos;write NARROW WIDE&apos;</translation>
    </message>
    <message>
        <source>the thresholds were not read.</source>
        <translation>no se leyeron los umbrales.</translation>
    </message>
    <message>
        <source>the radio may not have taken the new thresholds; write them again.</source>
        <translation>puede que la radio no haya tomado los nuevos umbrales; escríbalos de nuevo.</translation>
    </message>
    <message>
        <source>The sheet</source>
        <translation>La hoja</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>the read was stopped; no sheet was made.</source>
        <translation>se detuvo la lectura; no se hizo ninguna hoja.</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>No se pudo maquetar la hoja.</translation>
    </message>
    <message>
        <source>&apos;sheet&apos; takes a channel file or --port, not both.</source>
        <translation>&apos;sheet&apos; toma un archivo de canales o --port, no ambos.</translation>
    </message>
    <message>
        <source>A PDF is no text for the terminal: give -o OUT.pdf or redirect standard output.</source>
        <translation>Un PDF no es texto para el terminal: indique -o OUT.pdf o redirija la salida estándar.</translation>
    </message>
    <message>
        <source>the plan was written, but the read back was stopped: it is not verified.</source>
        <translation>el plan se escribió, pero se detuvo la relectura: no está verificado.</translation>
    </message>
    <message>
        <source>The plan was written, but the radio could not be read back: it is not verified.</source>
        <translation>El plan se escribió, pero no se pudo volver a leer la radio: no está verificado.</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Verificación correcta</translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
        <translation>La verificación falló: la radio tiene otra cosa que lo escrito (escrito -&gt; radio):</translation>
    </message>
    <message>
        <source>the radio was being read for its backup; nothing was written.</source>
        <translation>se estaba leyendo la radio para su copia; no se escribió nada.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Copia: %1</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path; default COM1</source>
        <translation>COM1 a COM16 (mayúsculas o minúsculas) o una ruta de dispositivo; por omisión COM1</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>Usage: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]

Reads and writes the channel plan of the hand-held UHF radio through its
programming cable (9600,n,8,1) and shows channel files.

Commands:
%1
Options:
%2
Run &apos;tarvex-cli COMMAND --help&apos; for the arguments of a command.

Exit status: 0 done; 1 the radio did not answer or the transmission failed
(and for diff and write --verify: the plans differ); 2 bad input (arguments,
a file that cannot be read, a plan rule that fails, a port that cannot be
opened, an output that cannot be written); 130, 143, 129 interrupted by
SIGINT (Ctrl+C), SIGTERM or SIGHUP: the operation stops, nothing more is sent
and the port is closed (an interrupted write leaves the radio with a partial
plan: write it again).
</source>
        <translation>Uso: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]

Lee y escribe el plan de canales de la radio portátil UHF mediante su
cable de programación (9600,n,8,1) y muestra archivos de canales.

Órdenes:
%1
Opciones:
%2
&apos;tarvex-cli COMMAND --help&apos; muestra los argumentos de una orden.

Estado de salida: 0 hecho; 1 la radio no respondió o la transmisión falló
(y en diff y write --verify: los planes difieren); 2 entrada incorrecta (argumentos,
un archivo que no se puede leer, una regla del plan que falla, un puerto que no se puede
abrir, una salida que no se puede escribir); 130, 143, 129 interrumpido por
SIGINT (Ctrl+C), SIGTERM o SIGHUP: la operación se detiene, no se envía nada más
y se cierra el puerto (una escritura interrumpida deja en la radio un plan
parcial: escríbalo de nuevo).
</translation>
    </message>
    <message>
        <source>Usage: %1

%2
</source>
        <translation>Uso: %1

%2
</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path such as /dev/ttyUSB0; default COM1</source>
        <translation>COM1 a COM16 (mayúsculas o minúsculas) o una ruta de dispositivo como /dev/ttyUSB0; por omisión COM1</translation>
    </message>
    <message>
        <source>; more than once for several radios at once</source>
        <translation>; más de una vez para varias radios a la vez</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Opciones:
</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a value (%2).</source>
        <translation>La opción &apos;%1&apos; necesita un valor (%2).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>No se indicó ninguna orden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not know the option &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no conoce la opción &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>La opción &apos;%1&apos; no toma ningún valor.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one port, not %2.</source>
        <translation>&apos;%1&apos; toma un puerto, no %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2.</source>
        <translation>&apos;%1&apos; necesita %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take the argument &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no toma el argumento &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir el registro «%1»: %2.</translation>
    </message>
    <message>
        <source>stopped part-way</source>
        <translation>detenido a medias</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be written: %2.</source>
        <translation>No se pudo escribir el registro «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <source>Radios %1: %2, verified: %3, failed: %4.</source>
        <translation>Radios %1: %2, verificadas: %3, fallidas: %4.</translation>
    </message>
    <message>
        <source>Interrupted by %1: %2</source>
        <translation>Interrumpido por %1: %2</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>Siguiente ID libre: %1</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write from ID %1 (%2 of %3 written; q to stop).</source>
        <translation>Conecte las siguientes radios y pulse Intro para escribir desde el ID %1 (%2 de %3 escritas; q para parar).</translation>
    </message>
    <message>
        <source>Radios written: %1 (each ID read back), failed: %2.</source>
        <translation>Radios escritas: %1 (cada ID releído), fallidas: %2.</translation>
    </message>
    <message>
        <source>a radio being written may hold ID %1 all the same; the next free ID is %1.</source>
        <translation>una radio que se estaba escribiendo puede tener el ID %1 de todos modos; el siguiente ID libre es %1.</translation>
    </message>
    <message>
        <source>no radio was being written; the next free ID is %1.</source>
        <translation>no se estaba escribiendo ninguna radio; el siguiente ID libre es %1.</translation>
    </message>
    <message>
        <source>--all and --port do not go together: --all takes every USB cable.</source>
        <translation>--all y --port no van juntos: --all toma todos los cables USB.</translation>
    </message>
    <message>
        <source>--all found no USB serial cable; &apos;tarvex-cli ports&apos; lists what there is.</source>
        <translation>--all no encontró ningún cable serie USB; &apos;tarvex-cli ports&apos; lista lo que hay.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; are the same port: give each radio&apos;s port once.</source>
        <translation>&apos;%1&apos; y &apos;%2&apos; son el mismo puerto: indique el puerto de cada radio una vez.</translation>
    </message>
    <message>
        <source>--log goes with &apos;read&apos; from several ports (--port P1 --port P2 ... -o FOLDER).</source>
        <translation>--log va con &apos;read&apos; desde varios puertos (--port P1 --port P2 ... -o FOLDER).</translation>
    </message>
    <message>
        <source>Reading several radios needs -o FOLDER: each port&apos;s plan goes into a file there.</source>
        <translation>Leer varias radios necesita -o FOLDER: el plan de cada puerto va a un archivo allí.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: &quot;%2&quot; is a file, not a folder.</source>
        <translation>No se puede crear la carpeta «%1»: «%2» es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; would both be saved as &quot;%3&quot;.</source>
        <translation>&apos;%1&apos; y &apos;%2&apos; se guardarían ambos como «%3».</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir el archivo de canales «%1»: %2.</translation>
    </message>
    <message>
        <source>Read OK, saved as &quot;%1&quot;</source>
        <translation>Lectura correcta, guardada como «%1»</translation>
    </message>
    <message>
        <source>the reads still running were stopped; their files were not written.</source>
        <translation>se detuvieron las lecturas en curso; sus archivos no se escribieron.</translation>
    </message>
    <message>
        <source>no radio was being read; the table says which files were written.</source>
        <translation>no se estaba leyendo ninguna radio; la tabla dice qué archivos se escribieron.</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write them (q to stop).</source>
        <translation>Conecte las siguientes radios y pulse Intro para escribirlas (q para parar).</translation>
    </message>
    <message>
        <source>written</source>
        <translation>escritas</translation>
    </message>
    <message>
        <source>no radio was being written; each radio in the table holds what its line says.</source>
        <translation>no se estaba escribiendo ninguna radio; cada radio de la tabla tiene lo que dice su línea.</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>The link log could not be written: %1.</source>
        <translation>No se pudo escribir el registro de enlace: %1.</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir el registro de enlace «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 must be a number above 0, not &apos;%2&apos;; the real intervals are used.</source>
        <translation>%1 debe ser un número mayor que 0, no &apos;%2&apos;; se usan los intervalos reales.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written: %3.</source>
        <translation>%1 «%2» no se puede escribir: %3.</translation>
    </message>
    <message>
        <source>%1 could not be written to standard output.</source>
        <translation>%1 no se pudo escribir en la salida estándar.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could not be saved: %3. Any earlier file of that name is unchanged.</source>
        <translation>%1 «%2» no se pudo guardar: %3. Un archivo anterior con ese nombre sigue sin cambios.</translation>
    </message>
    <message>
        <source>Nothing was compared; --force compares it all the same.</source>
        <translation>No se comparó nada; --force lo compara de todos modos.</translation>
    </message>
    <message>
        <source>Nothing was exported; --force exports it all the same.</source>
        <translation>No se exportó nada; --force lo exporta de todos modos.</translation>
    </message>
    <message>
        <source>No sheet was made.</source>
        <translation>No se hizo ninguna hoja.</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio; --force writes it all the same.</source>
        <translation>No se envió nada a la radio; --force lo escribe de todos modos.</translation>
    </message>
    <message>
        <source>There is no region profile &quot;%1&quot;; it must be one of %2.</source>
        <translation>No existe el perfil de región «%1»; debe ser uno de %2.</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio: the plan checks (profile %1) found %2.</source>
        <translation>No se envió nada a la radio: las comprobaciones del plan (perfil %1) encontraron %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port: give COM%2 to COM%3 or a device path such as /dev/ttyUSB0.</source>
        <translation>&apos;%1&apos; no es un puerto: indique COM%2 a COM%3 o una ruta de dispositivo como /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a frequency is not a number, so no radio could hold this plan.</source>
        <translation>«%1»: una frecuencia no es un número, así que ninguna radio podría guardar este plan.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2.</source>
        <translation>&apos;%1&apos; toma %2.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: give a whole number from %3 to %4.</source>
        <translation>%1 %2 está fuera de rango: indique un número entero de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 debe ser un número entero de %2 a %3, no &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>A series of %1 IDs from %2 runs past the largest ID, %3: at most %4 from there. Nothing was sent to a radio.</source>
        <translation>Una serie de %1 IDs desde %2 pasa del mayor ID, %3: como mucho %4 desde ahí. No se envió nada a ninguna radio.</translation>
    </message>
    <message>
        <source>1 ID</source>
        <translation>1 ID</translation>
    </message>
    <message>
        <source>%1 IDs</source>
        <translation>%1 IDs</translation>
    </message>
    <message>
        <source>The sheet painter %1 could not be loaded: %2.</source>
        <translation>No se pudo cargar el módulo de hojas %1: %2.</translation>
    </message>
    <message>
        <source>The sheet painter %1 is from Tarvex %2, this tool is %3; reinstall Tarvex.</source>
        <translation>El módulo de hojas %1 es de Tarvex %2, esta herramienta es %3; reinstale Tarvex.</translation>
    </message>
    <message>
        <source>The sheet painter %1 is missing: it is neither in %2 nor in %3; reinstall Tarvex.</source>
        <translation>Falta el módulo de hojas %1: no está ni en %2 ni en %3; reinstale Tarvex.</translation>
    </message>
    <message>
        <source>the write was stopped before it sent anything; nothing was written.</source>
        <translation>la escritura se detuvo antes de enviar nada; no se escribió nada.</translation>
    </message>
    <message>
        <source>the radios still at work were stopped; the table says what each one holds now.</source>
        <translation>se detuvieron las radios que seguían trabajando; la tabla dice lo que contiene cada una ahora.</translation>
    </message>
</context>
</TS>
