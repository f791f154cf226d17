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
        <source>Verify OK</source>
        <translation>Verificación correcta</translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation>La radio tiene el plan de la ventana.</translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
        <translation>Verificación fallida: la radio tiene algo distinto de lo escrito (escrito -&gt; radio):</translation>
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
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, see %4 and attach the link log (Help / Save Link Log...) of the operation that went wrong.</source>
        <translation>Tarvex %1
Qt %2

Copias de seguridad de las radios antes de cada escritura: %3

Para informar de un problema, visite %4 y adjunte el registro de enlace (Ayuda / Guardar registro de enlace...) de la operación que falló.</translation>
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
