<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Buscar impresora por dirección IP</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>Introduzca la dirección IP de la impresora</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Rellene las cuatro partes de la dirección IP.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Cada parte de la dirección IP debe ser un número entero de 0 a 255.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>Ninguna impresora responde en esta dirección IP. Compruebe la dirección y que la impresora esté encendida y conectada a la red.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>El dispositivo de esta dirección IP no es una impresora 3D compatible.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>Este equipo no está conectado a ninguna red. Conéctelo a la red de su impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>Esta impresora es de un modelo que %1 aún no conoce. Instale la última versión de %1 para usarla. ¿Abrir ahora la página de descarga?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Añadir mi impresora</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Buscar impresora por dirección IP</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Seleccione en la lista la impresora que desea añadir.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>Este equipo no está conectado a ninguna red. Conéctelo a la red de su impresora y vuelva a buscar.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>Esta impresora es de un modelo que %1 aún no conoce. Instale la última versión de %1 para usarla. ¿Abrir ahora la página de descarga?</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>Algunos valores de estos archivos de perfil están fuera de lo que permite esta impresora y se usan con valores permitidos (ajuste: valor en el archivo → valor usado):</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>La lectura de estos archivos de perfil cambió lo que usa el programa. Cada título de la lista dice qué cambió; después aparecen los archivos y ajustes afectados:</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>No se pudo leer este archivo (está dañado o no es un perfil): se usa en su lugar el perfil PLA suministrado.</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>No se pudo leer este archivo (está dañado): los ajustes comunes se vuelven a crear a partir de los perfiles de los cartuchos.</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>En su lugar se usan los valores de máquina incorporados, y no se lamina nada hasta que el archivo se repare y se vuelva a leer.</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>No hay G-code de inicio ni de fin, y no se lamina nada hasta que el archivo se repare y se vuelva a leer.</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>En su lugar se usan los valores de perfil incorporados, y no se lamina nada hasta que el archivo se repare y se vuelva a leer.</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>No se usa ninguno de los nombres de impresora que contiene, así que una impresora que informe uno de ellos no se reconoce como este modelo.</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>El modelo de impresora de esta carpeta no se puede usar hasta que el archivo se vuelva a poner en su sitio: en su lugar se usa otro modelo de impresora.</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>Estos archivos no se pudieron leer completos. Debajo de cada archivo: qué le pasa y qué se usa en su lugar:</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>Algunos valores de estos archivos no son números: se usa el valor incorporado de cada uno de esos ajustes (ajuste: texto en el archivo → valor usado):</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>Faltan algunos ajustes en estos archivos: se usa el valor incorporado de cada uno (ajuste → valor usado):</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>Falta este archivo.</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>En el lugar de este archivo hay una carpeta, un FIFO o un dispositivo.</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>Este archivo no se puede leer (sin permiso, o un error de lectura).</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>Este archivo está vacío.</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>Una línea de este archivo es demasiado larga.</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>La primera línea de este archivo no es ";[START CODE]" (¿se guardó con otra codificación o con otros finales de línea?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>Este archivo no tiene una línea ";[END CODE]" (¿está cortado?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>Este archivo no define ninguna clave de máquina.</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>Este archivo no define ningún ajuste de perfil.</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>Este archivo no nombra ninguna impresora.</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Información de cartuchos</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Usar color personalizado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>No se pudo acceder al servidor de actualizaciones. Compruebe su conexión a Internet e inténtelo más tarde.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>El servidor de actualizaciones no pudo indicar cuál es la versión más reciente. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>Hay una nueva versión disponible, %1. ¿Desea abrir su página de descarga?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>Está usando la versión más reciente.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>Color por capa </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Distribución uniforme</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Otra fila ya tiene este número de capa.</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>La distribución uniforme sustituye las filas de la tabla. ¿Desea restablecer la tabla?</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Editar perfil personalizado</translation>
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
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>No se encuentra el archivo de perfil o no se puede leer.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>No se pudo guardar el perfil personalizado. Compruebe que se puede escribir en la carpeta de perfiles.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Lista de perfiles personalizados</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Seleccione primero un perfil.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Seleccione solo un perfil para editar.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>No se pudo eliminar el archivo de perfil:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>No se pudo guardar la lista de perfiles. No se ha eliminado nada; compruebe que se puede escribir en la carpeta de perfiles.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>No se puede leer la lista de perfiles, así que no se modifica. Compruebe el archivo profile_list.xml de la carpeta de perfiles.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>Editar G-code de inicio/fin</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code de inicio / fin</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>G-code de inicio</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>G-code de fin</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versión : </translation>
    </message>
    <message>
        <source>OpenGL Version : </source>
        <translation>Versión de OpenGL : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>ha sido desarrollado por %1.</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Cargando el archivo..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Preparando el modelo..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Mover al centro</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Restablecer posición</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Se copiará el modelo seleccionado.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>Mis impresoras</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Añadir impresora de red</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Añadir impresora local</translation>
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
        <source>MyPrintersMsgA</source>
        <translation>Esta impresora ya está en su lista.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>No se ha seleccionado ninguna impresora, así que ahora no se usa ninguna. Seleccione una impresora en la lista y pulse Aceptar.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>No se pudo guardar la lista de impresoras. Sus cambios siguen en pantalla; compruebe que se puede escribir en la carpeta de datos, o pulse Cancelar para descartarlos.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>El archivo de la lista de impresoras no se ha podido leer entero, así que aquí pueden faltar algunas de sus impresoras. ¿Reemplazar el archivo por las impresoras mostradas?</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>Nuevo perfil personalizado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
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
        <source>Exported Profile</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Seleccionar perfil</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Archivo de información de perfil (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>Un nombre de perfil no puede contener los caracteres &lt; &gt; | \ / " * ? [ ] : ni caracteres de control, ni empezar o terminar por un punto.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>Un nombre de perfil puede tener como máximo 30 caracteres.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>Una descripción puede tener como máximo 300 caracteres.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Introduzca un nombre para el perfil.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>Este nombre de perfil ya está en uso. Elija otro nombre.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>No se encuentra el archivo del perfil base.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>No se pudo crear el perfil personalizado. Puede que ya exista un archivo con ese nombre en la carpeta de perfiles.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>No se puede leer la lista de perfiles. Compruebe el archivo profile_list.xml de la carpeta de perfiles.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>No se pudo guardar la lista de perfiles. Compruebe que se puede escribir en la carpeta de perfiles.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>Orientación optimizada</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimizar orientación de impresión</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Zonas finas</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Área de voladizo  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Cantidad de soporte    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduzca su contraseña.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>¿Iniciar la impresión?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Introduzca la contraseña de impresión segura.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>La contraseña es incorrecta. Compruébela e introdúzcala de nuevo.</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>El archivo está listo. Comprobando la impresora...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>No se pudo preparar el trabajo de impresión: el laminado falló o se canceló, o no se pudo acceder a la impresora.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>A un cartucho le queda menos filamento del que necesita esta impresión. ¿Imprimir de todos modos?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Enviando el trabajo de impresión a la impresora...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>Error al enviar el trabajo de impresión: la impresora dejó de aceptar datos o cerró la conexión.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>Se ha cancelado el trabajo de impresión.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>Se ha enviado el trabajo de impresión a la impresora.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>La impresora USB de este trabajo no está conectada.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>El archivo de impresión es mayor que la memoria libre de la impresora.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>No se pudo leer la respuesta de la impresora sobre su estado. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>No se pudo leer la respuesta de la impresora sobre su memoria libre. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>No se pudo leer la respuesta de la impresora sobre el filamento que queda en sus cartuchos. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>No se puede leer el archivo G-code del trabajo de impresión. No se ha enviado nada a la impresora.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Este equipo no está conectado a ninguna red.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>La impresora no está lista para imprimir. Compruebe la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>La impresora necesita nivelar la cama antes de imprimir. Nivele primero la cama en la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>La impresora necesita calibrar las boquillas antes de imprimir. Calibre primero las boquillas en la impresora.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>La impresora está ocupada o no está lista. Inténtelo de nuevo cuando esté inactiva.</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>Esperando la respuesta de la impresora...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Calculando la orientación de impresión óptima..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>Ajuste de perfil - Modo sencillo</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo sencillo</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Perfil de impresión rápida</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rápido - Calidad baja</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - Calidad normal</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencioso - Calidad normal</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lento - Calidad alta</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Cartucho n.º 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Cartucho n.º 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adherencia a la cama</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartucho n.º</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Tocando la placa</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Patrón de soporte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densidad de relleno (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Cristal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Cristal (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Torre de purga</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activar torre de purga</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Cartucho exterior n.º</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Cartucho interior n.º</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>No se pudo cargar el perfil del modo sencillo para esta calidad y este material. El cartucho conserva su perfil actual.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>Ajuste de la máquina</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>Ajuste de la impresora</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Número de boquillas</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Control de la impresora</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Cama calefactada</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Centro de la máquina en (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Tamaño de impresión</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Anchura máxima (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Profundidad máxima (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Altura máxima (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>Envío de correo electrónico</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Direcciones de destinatarios</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Número de comprobaciones</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>No se pudieron leer los ajustes de máquina de este modelo de impresora. Elija otro modelo de impresora.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>Con el centro de la máquina en (0, 0), cada posición se mide desde el centro de la cama. Úselo solo si su impresora lo requiere.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>La lista de destinatarios no es válida. Introduzca direcciones de correo electrónico separadas por ';'.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>Se han guardado las direcciones de los destinatarios. A partir de ahora se escriben en la cabecera de cada archivo G-code.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>Direcciones de correo electrónico (separadas por ';') a las que la impresora informa sobre la impresión, y con qué frecuencia comprueba la impresión. Ambas se escriben en la cabecera del G-code.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Marque esta opción cuando el origen (0, 0) de la impresora esté en el centro de la cama.</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Indica si la impresora tiene cama calefactada. Lo determina el modelo de impresora.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Cartuchos</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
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
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Ajustes del perfil</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>No se encuentra el archivo de perfil o no se puede leer. Se conservan los ajustes actuales.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>La altura de cada capa impresa, en milímetros. Las capas más finas dan una superficie más lisa, pero la impresión tarda más. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Altura de capa (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>La temperatura de la boquilla mientras imprime este cartucho. Cada material tiene su propio rango.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura de la boquilla</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>La temperatura de la placa de impresión durante la impresión. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura de la cama</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>Densidad con la que se rellena el interior del modelo, en porcentaje. 0 lo deja hueco, 100 lo hace macizo.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densidad de relleno (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>El material de este cartucho.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>El diámetro del filamento, en milímetros. Depende del cartucho y no se puede cambiar.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Diámetro (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Ajusta la cantidad de material extruido, en porcentaje. Súbalo si la pieza muestra huecos y bájelo si muestra grumos.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Compensación de flujo (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Calidad/Relleno</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>El grosor de las paredes exteriores, en milímetros. Determina de cuántas líneas consta cada pared.</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Grosor de pared (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>El grosor de las capas macizas inferiores y superiores del modelo, en milímetros.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Grosor inferior/superior (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>El grosor de la primera capa, en milímetros. Una primera capa más gruesa se adhiere mejor a la placa de impresión. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Grosor de la primera capa (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>El ancho de las líneas de la primera capa, en porcentaje del ancho normal. Las líneas más anchas se adhieren mejor a la placa de impresión. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Ancho de línea 1.ª capa (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Mantiene los desplazamientos dentro del modelo para que la boquilla tenga que retraer menos: desactivado, en todas partes o en todas partes salvo sobre las superficies superior e inferior. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Peinado de retracción</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Sin piel</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>El patrón del relleno dentro del modelo.</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Cristal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Cristal (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>Cuánto entra el relleno en las paredes, en porcentaje del ancho de línea, para que se unan bien.</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Solapamiento del relleno (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Imprime capas macizas en la parte superior del modelo. Sin ellas, la parte superior deja ver el relleno.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Relleno macizo superior</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Imprime capas macizas en la parte inferior del modelo. Sin ellas, la parte inferior deja ver el relleno.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Relleno macizo inferior</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Imprime el relleno de cada capa antes que sus paredes. Las paredes quedan mejor; los voladizos pueden salir peor.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Relleno antes de pared</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Imprime un contorno alrededor de las superficies superior e inferior antes de rellenarlas.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Contorno de piel</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>El patrón de las superficies macizas superior e inferior.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Tipo de piel</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>La velocidad a la que se imprime el modelo, en milímetros por segundo. Imprimir más despacio da mejor calidad.</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Velocidad de impresión (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>La velocidad de los desplazamientos entre líneas impresas, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Velocidad de desplazamiento (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>La velocidad de impresión de la primera capa, en milímetros por segundo. Una primera capa lenta se adhiere mejor a la placa de impresión.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>Velocidad 1.ª capa (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>La velocidad de impresión del relleno, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Velocidad de relleno (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>La velocidad de impresión de las superficies macizas superior e inferior, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Velocidad sup./inf. (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>La velocidad de impresión de la pared más exterior, en milímetros por segundo. Una pared exterior más lenta da una superficie más limpia.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Velocidad pared ext. (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>La velocidad de impresión de las paredes interiores, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Velocidad pared int. (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Retracción/Refrig.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Retrae el filamento cuando la boquilla se desplaza sobre una zona vacía, para que no deje hilos.</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Activar retracción</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>La velocidad a la que el filamento se retrae y vuelve a avanzar, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>Cuánto se retrae el filamento, en milímetros.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Distancia (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>El desplazamiento más corto, en milímetros, que provoca una retracción.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Desplazamiento mínimo (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>La cantidad mínima de filamento, en milímetros, que debe extruirse entre dos retracciones.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Extrusión mín. antes de retraer (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>Cuánto baja la cama mientras la boquilla se desplaza con el filamento retraído, en milímetros, para que la boquilla no toque la pieza.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Salto en Z al retraer (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>La velocidad del ventilador en la impresión normal, en porcentaje.</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Velocidad normal del ventilador (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>La velocidad del ventilador en las capas que se imprimen en menos del tiempo mínimo de capa, en porcentaje.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Velocidad máx. del ventilador (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>La altura, en milímetros, a la que el ventilador alcanza su velocidad normal.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Altura de velocidad normal (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Enciende el ventilador durante la impresión.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Activar ventilador (sí/no)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>El tiempo mínimo, en segundos, que dura una capa. Las capas pequeñas se imprimen más despacio para que puedan enfriarse.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Tiempo mínimo de capa (s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>La velocidad más baja, en milímetros por segundo, a la que se reduce la impresión para cumplir el tiempo mínimo de capa.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Velocidad mínima (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Baja la cama y espera cuando una capa se imprimiría aún más rápido que el tiempo mínimo de capa a la velocidad mínima.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Bajar la cama</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multiboquilla</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Retracción / Reanudación</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>Cuánto se retrae el filamento cuando la impresora cambia a otro cartucho, en milímetros.</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Distancia de retracción (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>La velocidad a la que se retrae el filamento cuando la impresora cambia a otro cartucho, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Velocidad de retracción (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>Cuánto baja la cama mientras la impresora cambia de cartucho, en milímetros. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Bajar la cama (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>La longitud adicional de filamento, en milímetros, que avanza cuando un cartucho vuelve a imprimir tras un cambio. Los valores negativos avanzan menos.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Posición extra al reanudar (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>La velocidad del avance adicional cuando un cartucho vuelve a imprimir, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Velocidad extra al reanudar (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Temperatura de espera / Precalentamiento</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Deja que la boquilla que no imprime se enfríe a una temperatura de espera, para que gotee menos.</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Activar temperatura de espera</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>La temperatura de la boquilla en espera mientras imprime el otro cartucho.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Temperatura de espera en uso</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>La temperatura a la que una boquilla espera antes de imprimir por primera vez.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Temperatura de espera inicial</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Vuelve a calentar la boquilla en espera poco antes de necesitarla, para que la impresora no tenga que esperarla.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Activar precalentamiento</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>Cuántos segundos antes de su próximo uso empieza a calentarse de nuevo la boquilla en espera.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Antelación de precalentamiento (s)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Torre de purga</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Imprime junto al modelo una pequeña torre en la que se limpia cada boquilla tras un cambio de cartucho. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activar torre de purga</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>Dónde se sitúa la torre de purga en la placa de impresión.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Posición de la torre</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Atrás izquierda</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Atrás centro</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Atrás derecha</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Centro izquierda</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Centro derecha</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Delante izquierda</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Delante centro</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Delante derecha</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>Densidad con la que se rellena la torre de purga, en porcentaje.</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Densidad de la torre (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>Cuánto sobresale la balsa bajo la torre de purga más allá de la torre, en milímetros.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Margen de balsa de la torre (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>El cartucho que imprime la parte exterior de la torre de purga.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Cartucho exterior de la torre n.º</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartucho(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartucho(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>El ancho de la base de la torre de purga, en milímetros. Debe dejar espacio para cinco anchos de línea de pared alrededor de la parte exterior.</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Tamaño de la base (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>El ancho de la parte exterior de la torre de purga, en milímetros.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Tamaño exterior (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>El cartucho que imprime la parte interior de la torre de purga: siempre el otro cartucho.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Cartucho interior de la torre n.º</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>El ancho de la parte interior de la torre de purga, en milímetros. Debe ser al menos cinco anchos de línea de pared menor que la parte exterior.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Tamaño interior (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>Imprime solo la pared exterior como una única espiral ascendente, sin costuras, para jarrones y otros modelos huecos con fondo macizo. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Contorno exterior en espiral</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Imprime las superficies del modelo como líneas simples en vez de volúmenes rellenos. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Seguir solo la superficie</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Une las partes del modelo que se solapan en un solo volumen, para que el interior de los solapes no quede hueco. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Modo de combinación A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Conserva solo el contorno exterior de cada capa e ignora los agujeros que contiene. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Modo de combinación B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Conserva las partes de un modelo cuya superficie tiene agujeros y los cierra, en lugar de omitir esas partes. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Cerrar caras abiertas</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Se esfuerza más en cerrar los agujeros de la superficie del modelo uniendo aristas abiertas. El laminado tarda más. Igual para todos los cartuchos.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Cosido extensivo</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile" no es un perfil guardado y no se puede elegir. Elija un perfil de la lista.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>La temperatura de la boquilla está fuera del rango adecuado para este material (PLA de 190 a 210 °C, ABS de 220 a 240 °C, PVA de 225 a 240 °C). Puede que el filamento no se funda bien o que se queme en la boquilla.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Con una velocidad de primera capa superior a 30 mm/s, puede que la primera capa no se adhiera a la placa de impresión.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>Los tamaños de la torre de purga no encajan. El tamaño de la base debe ser al menos el tamaño exterior más diez anchos de línea de pared, y el tamaño interior como máximo el tamaño exterior menos cinco anchos de línea de pared. Cambie los tamaños de la torre de purga.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adherencia a la cama</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Colocación</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartucho n.º</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Tocando la placa</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Falda</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Patrón de soporte</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Cantidad de relleno (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Ángulo de voladizo (°)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Expansión horizontal (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Distancia X/Y (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Distancia Z (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Interfaz de soporte</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Número de capas de interfaz</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Patrón de interfaz</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Tipo de adherencia</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Margen adicional (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Separación de líneas (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Activar control de temperatura</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Espacio de aire (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>Espacio de aire 1.ª capa (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Activar inclinación</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Activar retranqueo del contorno</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Retranqueo del contorno (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Grosor de la base (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Ancho de línea de la base (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Velocidad de la base (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Grosor de la interfaz (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Ancho de línea de interfaz (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Velocidad de la interfaz (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Número de capas superficiales</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Grosor de la superficie (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Ancho de línea de superficie (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Velocidad de la superficie (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Número de líneas de falda</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Distancia de la falda (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Longitud mín. de falda (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Número de líneas de borde</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>El espacio de aire de la primera capa es mayor de lo que permite este material (PLA: 0.5 mm, ABS: 0.2 mm). El modelo puede despegarse de la balsa durante la impresión.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Sin balsa, puede que la primera capa no se adhiera bien a la placa de impresión. La balsa es el tipo de adherencia recomendado para esta impresora.</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Dónde se imprimen los soportes bajo las partes en voladizo: en ningún sitio, solo donde se apoyan en la placa de impresión o en todas partes, también sobre el propio modelo.</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>El patrón de la estructura de soporte. Rejilla es el más resistente, Líneas el más fácil de quitar y Zigzag se imprime en una sola línea continua.</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>Densidad con la que se rellena el soporte, en porcentaje. Más soporte sujeta mejor los voladizos, pero cuesta más quitarlo.</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>El ángulo de voladizo más pequeño, medido desde la vertical, que recibe soporte. Los ángulos más pequeños dan más soporte.</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>Cuánto sobresale el soporte del voladizo que sujeta, en milímetros, en todas las direcciones horizontales.</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>La separación horizontal entre el soporte y el modelo, en milímetros.</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>La separación vertical entre el soporte y el modelo por encima y por debajo, en milímetros. Una separación mayor facilita quitar el soporte.</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Imprime capas densas entre el soporte y el modelo, para que la superficie apoyada en el soporte quede más lisa.</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>El número de capas de interfaz densas que se imprimen donde el soporte toca el modelo.</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>El patrón de las capas de interfaz del soporte.</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>Cómo se sujeta la primera capa a la placa de impresión: una falda alrededor del modelo, un borde unido a su contorno o una balsa debajo.</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>Cuánto sobresale la balsa del contorno del modelo, en milímetros.</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>La distancia entre las líneas de la base de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Controla la temperatura de la cama mientras se imprime la balsa, para que la balsa se adhiera a la cama y se separe fácilmente del modelo.</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>La separación entre la balsa y la primera capa del modelo, en milímetros. Una separación mayor facilita quitar la balsa.</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>La separación adicional solo bajo la primera capa del modelo, en milímetros. Una separación demasiado grande hace que el modelo se despegue de la balsa.</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Inclina el borde de la balsa, para que no se enganche en la boquilla ni se despegue de la cama.</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Imprime el contorno de la superficie de la balsa un poco hacia dentro de su borde.</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>Cuánto queda el contorno de la superficie de la balsa hacia dentro de su borde, de 0 mm a 1 mm.</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>El grosor de la capa base de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>El ancho de las líneas de la capa base de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>La velocidad de impresión de la capa base de la balsa, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>El grosor de la capa de interfaz de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>El ancho de las líneas de la capa de interfaz de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>La velocidad de impresión de la capa de interfaz de la balsa, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>El número de capas superficiales impresas sobre la balsa, bajo el modelo.</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>El grosor de cada capa superficial de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>El ancho de las líneas de las capas superficiales de la balsa, en milímetros.</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>La velocidad de impresión de las capas superficiales de la balsa, en milímetros por segundo.</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>El número de líneas de falda impresas alrededor del modelo antes de empezar, para cebar la boquilla.</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>La distancia entre la falda y el modelo, en milímetros.</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>La longitud mínima de falda que se imprime, en milímetros; se añaden líneas hasta alcanzarla.</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>El número de líneas de borde impresas alrededor de la primera capa del modelo. Más líneas sujetan mejor el modelo a la cama.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 necesita OpenGL 2.0 o posterior, pero este equipo solo ofrece una versión anterior. Puede que la vista 3D no se dibuje correctamente.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Cargando modelo..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>Guardando G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Eje X (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Eje Y (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Eje Z (°)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Apoyar plano</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Tamaño X(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Tamaño Y(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Tamaño Z(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Tamaño máx.</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>Los modelos seleccionados tienen escalas distintas. Seleccione un modelo, o modelos con la misma escala, para usar el panel de escala.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Seleccionar un cartucho</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>No hay ningún modelo cargado.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Seleccionar cartucho</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>Todos los cartuchos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>Seleccione el modelo de su impresora.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Ratón / Atajos de teclado</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Control con el ratón</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Tecla + ratón</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Acerca o aleja la cámara</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Doble clic izquierdo</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Encuadra el modelo con la cámara</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Gira la cámara</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Mayús + derecho</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Desplaza la cámara</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Mayús + central</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>Amplía una zona</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Crea soportes en el plano de edición</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + izquierdo</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Quita soportes en el plano de edición</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Mostrar la malla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Quitar el modelo seleccionado</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Combinar los modelos seleccionados</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Separar el modelo combinado</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Sube el plano de edición de soportes</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Baja el plano de edición de soportes</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Sube la barra de capas</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Baja la barra de capas</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>La dirección de esta página web no está configurada en esta instalación, por lo que la página no se puede abrir.</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>Cargar modelo</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Guardar modelo</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>Cargar G-code</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Guardar G-code</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo sencillo</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Perfil personalizado</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Ajustes de la impresora</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Información de cartuchos</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code de inicio / fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Vista de capas</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mis impresoras</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Añadir impresora de red</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Añadir impresora local</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Buscar impresora por dirección IP</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Supervisión web</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Impresión replicada</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Grosor / Voladizo</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimizar orientación de impresión</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Abrir modelo 3D</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isométrica</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Ver rutas de viaje</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Tamaño del pincel para editar soportes: cada paso pinta un círculo más amplio de celdas de soporte.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Tamaño&lt;br/&gt;radio&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Color por capa: planificar cambios de cartucho y pausas según la altura de capa.</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Mover al centro</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Multiplicar objeto</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Apoyar plano</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Combinar objetos</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Separar objetos</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Eliminar todos los objetos</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Recargar todos los objetos</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Eliminar todos los soportes</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Restablecer todos los soportes</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>El modelo no cabe en el volumen de impresión. Se han restablecido su escala y su orientación.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Grosor mín.</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Voladizo</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Mostrar voladizos</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Calculando el grosor..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>Calculando..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>La falda, el borde o la balsa no caben en la placa de impresión. Acerque los modelos al centro o elija otro tipo de adherencia.</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>Laminando..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Generando polígonos..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Generando paredes..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Generando piel y relleno..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>Generando G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>No se imprimiría nada en la primera capa: el modelo solo toca la placa de impresión en puntos o aristas finas, así que la impresión empezaría en el aire. Active el soporte o gire el modelo para que una cara plana se apoye en la placa.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>El modelo está demasiado fuera del volumen de impresión, o es demasiado grande, para laminarlo. Colóquelo sobre la placa de impresión o redúzcalo y vuelva a laminar.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>El laminado no encontró nada que imprimir: el modelo es más pequeño o más fino que una línea impresa con estos ajustes. Amplíelo o compruebe su tamaño.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>Laminado detenido: el ajuste %1 del cartucho %2 tiene el valor %3, que no se puede imprimir. Corríjalo en los ajustes del perfil o importe un perfil válido y vuelva a laminar.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>Laminado detenido: la línea %1 del G-code, «%2», movería el cabezal fuera de la impresora. Acerque los modelos al centro o cambie los ajustes que llegan al borde de la placa o a la altura de la impresora y vuelva a laminar.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>Laminado detenido: la descripción de impresora %3 da a %1 el valor %2, que esta impresora no puede aceptar. Elija de nuevo el modelo de impresora para volver a leer su descripción y lamine otra vez.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>Laminado detenido: no se pudo leer el archivo de impresora %1 (está dañado). Repare o sustituya el archivo, elija de nuevo el modelo de impresora o reinicie el programa y lamine otra vez.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>Laminado detenido: la falda, el borde, la balsa o el soporte necesitan muchas más líneas o memoria de las que puede usar una impresión. Reduzca el número de líneas, las capas de balsa o las separaciones, o compruebe si el modelo tiene caras superpuestas.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>Laminado detenido: no hay memoria suficiente para esta escena con estos ajustes y no se ha escrito nada. Cierre otros programas o lamine una escena más sencilla y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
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
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tavinP</name>
    <message>
        <source>MainMsgR</source>
        <translation>¿Desea salir de VELTA Vudodad?</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>No se encontró ningún modelo de impresora utilizable en la carpeta del programa. Vuelva a instalar VELTA Vudodad.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo sencillo</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rápido - Calidad baja</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - Calidad normal</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencioso - Calidad normal</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lento - Calidad alta</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>Se ha guardado el archivo G-code.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>Hay un modelo fuera del volumen de impresión. Muévalo a la placa de impresión o redúzcalo antes de continuar.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>La torre de purga junto a los modelos no cabe en la placa de impresión. Acerque los modelos al centro o desactive la torre de purga.</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>Los perfiles se han restablecido a los ajustes de fábrica de la impresora.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>Se ha cambiado el modo de ajustes.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Seleccione primero un modelo.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>¿Desea restablecer todos los perfiles a los ajustes de fábrica de la impresora? Se perderán sus cambios.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>Se ha importado el perfil.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>Se ha exportado el perfil.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>No hay ningún modelo en la placa de impresión. Cargue primero un modelo.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Algunas paredes del modelo son demasiado finas para imprimirse y pueden faltar en la pieza.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>Algunos voladizos del modelo no tienen soporte y pueden combarse o fallar. Active el soporte para imprimirlos.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>¿Desea guardar el archivo G-code?</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>Mientras imprime este archivo, la impresora enviará avisos por correo electrónico con imágenes de la cámara a las direcciones guardadas.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>¿Desea cambiar al modo sencillo? Sus ajustes avanzados se conservan y vuelven cuando cambie de nuevo al modo avanzado.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>¿Desea cambiar al modo avanzado? Podrá cambiar usted mismo cada ajuste de impresión.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>Este archivo de modelo no se ha podido leer y no se ha cargado:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>Estos archivos de modelo no se han podido leer y no se han cargado:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>Esto es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>Solo se pueden cargar como modelos archivos STL, PLY, OBJ y AMF.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>El archivo no se puede abrir para leerlo.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>El archivo no contiene ningún modelo legible en el formato que indica su nombre (STL, PLY, OBJ o AMF). Puede estar dañado, incompleto o ser de otro tipo.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>No hay memoria suficiente para cargar este modelo; la escena no ha cambiado. Cierre otros programas o cargue un modelo más pequeño y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>No hay memoria suficiente para este análisis; el modelo no ha cambiado. Cierre otros programas o elija un modelo más pequeño y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>No hay memoria suficiente para este comando y se ha detenido. Cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>No hay memoria suficiente para este cambio de los modelos; la escena no ha cambiado. Cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>Se ha guardado el modelo.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>No se pudo guardar el modelo. Compruebe que la carpeta existe y que puede escribir en ella.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>Algunas líneas de la balsa son muy cortas y puede que no se adhieran a la placa de impresión. Revise la balsa en la vista de capas antes de imprimir.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>No hay ningún modelo que guardar. Cargue primero un modelo.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>Este archivo no es un perfil que pueda usar esta impresora.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>No hay ningún modelo en la placa de impresión. Cargue un modelo antes de elegir colores por capa.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 y %2 no se pueden imprimir juntos. Cargue otro material en uno de los cartuchos.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 y %2 son difíciles de imprimir juntos: puede que las piezas no se adhieran bien entre sí.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Color de capa</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Modo de impresión replicada</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Abrir modelo 3D</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>Guardar modelo 3D como</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>Estos archivos ya existen:
%1
¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Guardar G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Abrir G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>No se pudo guardar el archivo G-code. Compruebe que la carpeta existe, que puede escribir en ella y que hay espacio en el disco, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>No se guardó nada: el nombre elegido pertenece a una carpeta, un socket, un dispositivo de disco o un bucle de enlaces, no a un archivo, y se ha dejado como estaba. Elija otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>No se pudo abrir el archivo G-code. Compruebe que el archivo existe y que puede leerlo.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1 no contiene G-code. La placa de impresión se queda como estaba.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>No se ha encontrado ninguna capa impresa en %1. La vista previa muestra archivos G-code cuyas capas y trayectorias están marcadas como las marca este programa. La placa de impresión se queda como estaba.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1 es demasiado grande para la vista previa, que muestra como máximo %2 capas y %3 millones de puntos, con líneas de como máximo %4 KB. La placa de impresión se queda como estaba.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1 está incompleto: termina antes de acabar su última capa o contiene menos capas de las que indica su cabecera. La vista previa muestra lo que contiene; una impresión se detendría antes de terminar el objeto.</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>Según la cabecera, archivo completo:</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>El archivo G-code abierto está incompleto: la impresora se detendría antes de terminar el objeto. ¿Imprimirlo de todos modos?</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Archivo de información de perfil (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>Ya existen archivos de perfil con ese nombre en la carpeta. ¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>Algunos valores del perfil importado estaban fuera de lo que permite esta impresora y se han ajustado a valores permitidos:</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>No se pudo exportar el perfil. Compruebe que se puede escribir en la carpeta y que ninguna carpeta tiene el nombre de un archivo de perfil.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>No se pudieron restablecer todos los perfiles: no se pudo leer un perfil suministrado con la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>El modelo mide más de 500 mm. Se escalará para que quepa en el volumen de impresión.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>El modelo mide menos de 5 mm en todas las direcciones. Puede que se dibujara en pulgadas. ¿Escalarlo por 25.4 a milímetros?</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>Este archivo G-code se creó para otro modelo de impresora. Abra un archivo G-code creado para la %1 o vuelva a laminar el modelo.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Este equipo no está conectado a ninguna red. Conéctelo primero a la red de la impresora.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>La impresora "%1" (%2) no responde. Compruebe que esté encendida y conectada a la red.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>La impresora no está lista para imprimir. Compruebe la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>La impresora necesita nivelar la cama antes de imprimir. Nivele primero la cama en la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>La impresora necesita calibrar las boquillas antes de imprimir. Calibre primero las boquillas en la impresora.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>La impresora está ocupada o no está lista. Inténtelo de nuevo cuando esté inactiva.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>La impresora seleccionada es de un modelo distinto al elegido en el programa. Elija el modelo de la impresora u otra impresora.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>La impresora USB no está conectada. Conéctela y enciéndala.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>No hay ninguna impresora seleccionada. Elija una impresora en Mis impresoras.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>La impresión replicada necesita el mismo material en los cartuchos 1 y 2.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>Un cartucho de la impresora contiene %1, no el material para el que se creó este archivo G-code. Cambie el cartucho o vuelva a laminar el modelo.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>La impresora no detecta un cartucho que usa este trabajo. Compruebe que el cartucho esté insertado.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>Un cartucho de la impresora contiene un material distinto del configurado para él. Cambie el cartucho o el ajuste de material.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>La supervisión web necesita una impresora conectada a la red.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>Compruebe que la placa de impresión esté vacía y limpia antes de imprimir.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>Todavía se está enviando un trabajo de impresión. Espere a que termine antes de iniciar otro.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>La carpeta temporal %1 no se puede usar de forma segura: %2. El laminado y Guardar G-code la necesitan. Elimínela o cámbiele el nombre y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>no se puede crear, o no se puede crear ningún archivo en ella</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>es un enlace simbólico a otro lugar</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>sus permisos de acceso no se pueden limitar a usted</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>No se ha podido abrir ningún navegador web en este equipo. Abra %1 en un navegador web para seguir la impresora.</translation>
    </message>
</context>
</TS>
