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
        <source>The radio could not be read, so no backup was made.</source>
        <translation>No se pudo leer la radio, así que no se hizo copia de seguridad.</translation>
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
</TS>
