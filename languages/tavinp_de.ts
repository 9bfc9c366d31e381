<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Drucker über IP-Adresse suchen</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>IP-Adresse des Druckers eingeben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Füllen Sie alle vier Teile der IP-Adresse aus.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Jeder Teil der IP-Adresse muss eine ganze Zahl von 0 bis 255 sein.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>Unter dieser IP-Adresse antwortet kein Drucker. Prüfen Sie die Adresse und ob der Drucker eingeschaltet und mit dem Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>Das Gerät unter dieser IP-Adresse ist kein unterstützter 3D-Drucker.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden. Verbinden Sie ihn mit dem Netzwerk Ihres Druckers und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>Dieser Drucker ist ein Modell, das %1 noch nicht kennt. Installieren Sie die neueste Version von %1, um ihn zu verwenden. Downloadseite jetzt öffnen?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Meinen Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Drucker über IP-Adresse suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Wählen Sie den hinzuzufügenden Drucker in der Liste aus.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden. Verbinden Sie ihn mit dem Netzwerk Ihres Druckers und suchen Sie erneut.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>Dieser Drucker ist ein Modell, das %1 noch nicht kennt. Installieren Sie die neueste Version von %1, um ihn zu verwenden. Downloadseite jetzt öffnen?</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>Einige Werte in diesen Profildateien liegen außerhalb dessen, was dieser Drucker erlaubt, und werden mit erlaubten Werten verwendet (Einstellung: Wert in der Datei → verwendeter Wert):</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>Das Lesen dieser Profildateien hat geändert, was das Programm verwendet. Jede Überschrift der Liste sagt, was geändert wurde; darunter folgen die betroffenen Dateien und Einstellungen:</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>Diese Datei konnte nicht gelesen werden (sie ist beschädigt oder kein Profil): An ihrer Stelle wird das mitgelieferte PLA-Profil verwendet.</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>Diese Datei konnte nicht gelesen werden (sie ist beschädigt): Die gemeinsamen Einstellungen werden aus den Profilen der Kartuschen neu gebildet.</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>An ihrer Stelle gelten die eingebauten Maschinenwerte, und es wird nichts geslict, bis die Datei repariert und erneut gelesen ist.</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>Es gibt keinen Start- oder End-G-Code, und es wird nichts geslict, bis die Datei repariert und erneut gelesen ist.</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>An ihrer Stelle gelten die eingebauten Profilwerte, und es wird nichts geslict, bis die Datei repariert und erneut gelesen ist.</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>Keiner der Druckernamen darin wird verwendet, daher wird ein Drucker, der einen davon meldet, nicht als dieses Modell erkannt.</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>Das Druckermodell dieses Ordners kann erst wieder verwendet werden, wenn die Datei zurückgelegt ist: An seiner Stelle wird ein anderes Druckermodell verwendet.</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>Diese Dateien konnten nicht vollständig gelesen werden. Unter jeder Datei: was mit ihr nicht stimmt und was an ihrer Stelle verwendet wird:</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>Einige Werte in diesen Dateien sind keine Zahl: Für diese Einstellungen gilt der eingebaute Wert (Einstellung: Text in der Datei → verwendeter Wert):</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>In diesen Dateien fehlen einige Einstellungen: Für jede gilt der eingebaute Wert (Einstellung → verwendeter Wert):</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>Diese Datei fehlt.</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>An der Stelle dieser Datei steht ein Ordner, ein FIFO oder ein Gerät.</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>Diese Datei kann nicht gelesen werden (keine Berechtigung oder ein Lesefehler).</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>Diese Datei ist leer.</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>Eine Zeile dieser Datei ist zu lang.</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>Die erste Zeile dieser Datei ist nicht ";[START CODE]" (ist sie in einer anderen Kodierung oder mit anderen Zeilenenden gespeichert?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>Diese Datei hat keine Zeile ";[END CODE]" (ist sie abgeschnitten?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>Diese Datei setzt keinen Maschinenschlüssel.</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>Diese Datei setzt keine Profileinstellung.</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>Diese Datei nennt keinen Drucker.</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Kartuscheninformationen</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Eigene Farbe verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>Der Update-Server konnte die neueste Version nicht angeben. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>Eine neue Version, %1, ist verfügbar. Möchten Sie ihre Downloadseite öffnen?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>Farbe nach Schicht </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Eine andere Zeile hat bereits diese Schichtnummer.</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>Gleichmäßiges Verteilen ersetzt die Zeilen der Tabelle. Möchten Sie die Tabelle zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Eigenes Profil bearbeiten</translation>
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
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Die Profildatei wurde nicht gefunden oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Das eigene Profil konnte nicht gespeichert werden. Prüfen Sie, ob in den Profilordner geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Liste eigener Profile</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Bitte wählen Sie zuerst ein Profil aus.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Bitte wählen Sie zum Bearbeiten nur ein Profil aus.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>Die Profildatei konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>Die Profilliste konnte nicht gespeichert werden. Es wurde nichts gelöscht; prüfen Sie, ob in den Profilordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>Die Profilliste kann nicht gelesen werden und bleibt daher unverändert. Prüfen Sie die Datei profile_list.xml im Profilordner.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>Start-/End-G-code bearbeiten</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start- / End-G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>Start-G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>End-G-code</translation>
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
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>OpenGL Version : </source>
        <translation>OpenGL-Version : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>wird von %1 entwickelt.</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Datei wird geladen..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Modell wird vorbereitet..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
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
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>In die Mitte</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>Vervielfältigen</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Das ausgewählte Modell wird kopiert.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>Meine Drucker</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Netzwerkdrucker hinzufügen</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Lokalen Drucker hinzufügen</translation>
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
        <source>MyPrintersMsgA</source>
        <translation>Dieser Drucker ist bereits in Ihrer Liste.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>Es wurde kein Drucker ausgewählt, daher wird jetzt kein Drucker verwendet. Wählen Sie einen Drucker in der Liste und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>Die Druckerliste konnte nicht gespeichert werden. Ihre Änderungen werden weiter angezeigt; prüfen Sie, ob in den Datenordner geschrieben werden kann, oder klicken Sie auf Abbrechen, um sie zu verwerfen.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>Die Druckerlistendatei konnte nicht vollständig gelesen werden, daher fehlen hier vielleicht einige ihrer Drucker. Die Datei durch die angezeigten Drucker ersetzen?</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>Neues eigenes Profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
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
        <source>Exported Profile</source>
        <translation>Exportiertes Profil</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Profilinformationsdatei (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>Ein Profilname darf die Zeichen &lt; &gt; | \ / " * ? [ ] : und Steuerzeichen nicht enthalten und nicht mit einem Punkt beginnen oder enden.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>Ein Profilname darf höchstens 30 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>Eine Beschreibung darf höchstens 300 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Bitte geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>Dieser Profilname wird bereits verwendet. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Die Datei des Basisprofils wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Das eigene Profil konnte nicht angelegt werden. Möglicherweise gibt es im Profilordner bereits eine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>Die Profilliste kann nicht gelesen werden. Prüfen Sie die Datei profile_list.xml im Profilordner.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>Die Profilliste konnte nicht gespeichert werden. Prüfen Sie, ob in den Profilordner geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>Optimierte Ausrichtung</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Druckausrichtung optimieren</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Dünne Bereiche</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Überhangfläche  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Stützmenge    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Kennwort ein.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>Druck starten?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Geben Sie das Kennwort für den gesicherten Druck ein.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>Das Kennwort ist falsch. Prüfen Sie es und geben Sie es erneut ein.</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>Die Datei ist bereit. Drucker wird geprüft...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>Der Druckauftrag konnte nicht vorbereitet werden: Das Slicen ist fehlgeschlagen oder wurde abgebrochen, oder der Drucker war nicht erreichbar.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>In einer Kartusche ist weniger Filament, als dieser Druck braucht. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Druckauftrag wird an den Drucker gesendet...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>Senden des Druckauftrags fehlgeschlagen: Der Drucker hat keine Daten mehr angenommen oder die Verbindung getrennt.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>Der Druckauftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>Der Druckauftrag wurde an den Drucker gesendet.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>Der USB-Drucker dieses Auftrags ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>Die Druckdatei ist größer als der freie Speicher des Druckers.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>Die Antwort des Druckers zu seinem Zustand ist nicht lesbar. Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>Die Antwort des Druckers zu seinem freien Speicher ist nicht lesbar. Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>Die Antwort des Druckers zum restlichen Filament in seinen Kartuschen ist nicht lesbar. Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>Die G-code-Datei des Druckauftrags kann nicht gelesen werden. Es wurde nichts an den Drucker gesendet.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>Der Drucker ist nicht druckbereit. Prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>Der Drucker muss vor dem Drucken das Bett nivellieren. Nivellieren Sie zuerst das Bett am Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>Der Drucker muss vor dem Drucken die Düsen kalibrieren. Kalibrieren Sie zuerst die Düsen am Drucker.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>Der Drucker ist beschäftigt oder nicht bereit. Versuchen Sie es erneut, wenn der Drucker im Leerlauf ist.</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>Warten auf die Antwort des Druckers...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Optimale Druckausrichtung wird berechnet..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>Profileinstellung - Einfacher Modus</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Schnelldruckprofil</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Schnell - Niedrige Qualität</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - Normale Qualität</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Leise - Normale Qualität</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Langsam - Hohe Qualität</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Kartusche Nr. 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Kartusche Nr. 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Betthaftung</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Kartusche Nr.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Stützstruktur</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Berührt Druckplatte</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Stützmuster</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Fülldichte (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Kristall (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Kristall (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Reinigungsturm</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Reinigungsturm aktivieren</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Äußere Kartusche Nr.</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Innere Kartusche Nr.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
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
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>Das Profil des einfachen Modus für diese Qualität und dieses Material konnte nicht geladen werden. Die Kartusche behält ihr aktuelles Profil.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>Geräteeinstellung</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>Druckereinstellung</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Druckermodell</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Anzahl der Düsen</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Druckersteuerung</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Heizbett</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Gerätemitte ist (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Druckgröße</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Maximale Breite (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Maximale Tiefe (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Maximale Höhe (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>E-Mail-Versand</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Empfängeradressen</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Prüfanzahl</translation>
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
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>Die Geräteeinstellungen dieses Druckermodells konnten nicht gelesen werden. Bitte wählen Sie ein anderes Druckermodell.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>Liegt die Gerätemitte bei (0, 0), wird jede Position von der Mitte des Betts aus gemessen. Verwenden Sie dies nur, wenn Ihr Drucker es erwartet.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>Die Liste der Empfängeradressen ist ungültig. Geben Sie E-Mail-Adressen getrennt durch ';' ein.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>Die Empfängeradressen sind gespeichert. Sie werden ab jetzt in den Kopf jeder G-code-Datei geschrieben.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>E-Mail-Adressen (getrennt durch ';'), die der Drucker über den Druck benachrichtigt, und wie oft er den Druck prüft. Beides wird in den G-code-Kopf geschrieben.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Aktivieren, wenn der Ursprung (0, 0) des Druckers in der Mitte des Betts liegt.</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Ob der Drucker ein beheiztes Bett hat. Dies ist durch das Druckermodell vorgegeben.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Kartuschenliste</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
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
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Die Profildatei wurde nicht gefunden oder kann nicht gelesen werden. Die aktuellen Einstellungen bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>Die Höhe jeder gedruckten Schicht in Millimetern. Dünnere Schichten ergeben eine glattere Oberfläche, der Druck dauert aber länger. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Schichthöhe (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>Die Düsentemperatur, während diese Kartusche druckt. Jedes Material hat seinen eigenen Bereich.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Düsentemperatur</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>Die Temperatur der Druckplatte während des Drucks. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Betttemperatur</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>Wie dicht das Innere des Modells gefüllt wird, in Prozent. 0 lässt es hohl, 100 macht es massiv.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Fülldichte (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>Das Material in dieser Kartusche.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>Der Durchmesser des Filaments in Millimetern. Er ergibt sich aus der Kartusche und kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Durchmesser (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Skaliert die extrudierte Materialmenge, in Prozent. Erhöhen Sie den Wert bei Lücken im Druck, senken Sie ihn bei Klecksen.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Flusskompensation (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Qualität / Füllung</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>Die Dicke der Außenwände in Millimetern. Sie bestimmt, aus wie vielen Linien jede Wand besteht.</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Wanddicke (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>Die Dicke der massiven Schichten unten und oben am Modell, in Millimetern.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Dicke unten/oben (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>Die Dicke der ersten Schicht in Millimetern. Eine dickere erste Schicht haftet besser auf der Druckplatte. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Dicke der ersten Schicht (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>Die Linienbreite der ersten Schicht in Prozent der normalen Linienbreite. Breitere Linien haften besser auf der Druckplatte. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Linienbreite erste Schicht (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Hält Bewegungen innerhalb des Modells, damit die Düse seltener einziehen muss: aus, überall oder überall außer über oberen und unteren Flächen. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Einzug-Combing</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Ohne Außenhaut</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>Das Muster der Füllung im Inneren des Modells.</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Kristall (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Kristall (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>Wie weit die Füllung in die Wände hineinreicht, in Prozent der Linienbreite, damit sie sich gut verbinden.</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Füllüberlappung (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Druckt massive Schichten oben am Modell. Ohne sie zeigt die Oberseite die Füllung.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Massive Füllung oben</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Druckt massive Schichten unten am Modell. Ohne sie zeigt die Unterseite die Füllung.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Massive Füllung unten</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Druckt die Füllung jeder Schicht vor ihren Wänden. Die Wände sehen dann besser aus; Überhänge können schlechter werden.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Füllung vor Wand</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Druckt eine Kontur um die oberen und unteren Flächen, bevor sie gefüllt werden.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Außenhaut-Kontur</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>Das Muster der massiven oberen und unteren Flächen.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Außenhaut-Typ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>Die Geschwindigkeit, mit der das Modell gedruckt wird, in Millimetern pro Sekunde. Langsamer Druck ergibt bessere Qualität.</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Druckgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>Die Geschwindigkeit der Bewegungen zwischen gedruckten Linien, in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Bewegungsgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der ersten Schicht in Millimetern pro Sekunde. Eine langsame erste Schicht haftet besser auf der Druckplatte.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>Geschw. erste Schicht (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der Füllung in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Füllgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der massiven oberen und unteren Flächen in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Geschw. oben/unten (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der äußersten Wand in Millimetern pro Sekunde. Eine langsamere Außenwand ergibt eine sauberere Oberfläche.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Geschw. Außenwand (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der Innenwände in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Geschw. Innenwand (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Einzug / Kühlung</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Zieht das Filament zurück, wenn die Düse über offene Bereiche fährt, damit es keine Fäden zieht.</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Einzug aktivieren</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>Die Geschwindigkeit, mit der das Filament zurückgezogen und wieder vorgeschoben wird, in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>Wie weit das Filament zurückgezogen wird, in Millimetern.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Länge (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>Die kürzeste Bewegung in Millimetern, bei der das Filament eingezogen wird.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Minimale Bewegung (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>Die Mindestmenge Filament in Millimetern, die zwischen zwei Einzügen extrudiert werden muss.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Min. Extrusion vor Einzug (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>Wie weit das Bett abgesenkt wird, während die Düse mit eingezogenem Filament fährt, in Millimetern, damit die Düse den Druck nicht berührt.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Z-Sprung beim Einzug (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>Die Drehzahl des Lüfters beim normalen Drucken, in Prozent.</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Normale Lüfterdrehzahl (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>Die Drehzahl des Lüfters für Schichten, die in weniger als der minimalen Schichtzeit gedruckt werden, in Prozent.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Maximale Lüfterdrehzahl (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>Die Höhe in Millimetern, in der der Lüfter seine normale Drehzahl erreicht.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Höhe für normale Lüfterdrehzahl (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Schaltet den Lüfter während des Drucks ein.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Lüfter aktivieren (ein/aus)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>Die Mindestzeit in Sekunden, die eine Schicht dauert. Kleinere Schichten werden langsamer gedruckt, damit sie abkühlen können.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Minimale Schichtzeit (s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>Die niedrigste Geschwindigkeit in Millimetern pro Sekunde, auf die der Druck für die minimale Schichtzeit verlangsamt wird.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Mindestgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Senkt das Bett ab und wartet, wenn eine Schicht auch bei Mindestgeschwindigkeit schneller als die minimale Schichtzeit gedruckt würde.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Bett absenken</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multidüse</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Einzug / Neustart</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>Wie weit das Filament zurückgezogen wird, wenn der Drucker zu einer anderen Kartusche wechselt, in Millimetern.</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Einzugslänge (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>Die Geschwindigkeit, mit der das Filament zurückgezogen wird, wenn der Drucker zu einer anderen Kartusche wechselt, in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Einzugsgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>Wie weit das Bett abgesenkt wird, während der Drucker die Kartusche wechselt, in Millimetern. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Bett absenken (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>Die zusätzliche Filamentlänge in Millimetern, die vorgeschoben wird, wenn eine Kartusche nach einem Wechsel wieder druckt. Negative Werte schieben weniger vor.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Zusätzl. Neustartposition (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>Die Geschwindigkeit des zusätzlichen Vorschubs, wenn eine Kartusche wieder druckt, in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Zusätzl. Neustartgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Standby-Temperatur / Vorheizen</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Lässt die gerade nicht druckende Düse auf eine Standby-Temperatur abkühlen, damit sie weniger nachtropft.</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Standby-Temperatur aktivieren</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>Die Temperatur der wartenden Düse, während die andere Kartusche druckt.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Standby-Temperatur im Betrieb</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>Die Temperatur, bei der eine Düse wartet, bevor sie zum ersten Mal druckt.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Anfängliche Standby-Temperatur</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Heizt die wartende Düse kurz vor ihrem Einsatz wieder auf, damit der Drucker nicht auf sie warten muss.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Vorheizen aktivieren</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>Wie viele Sekunden vor ihrem nächsten Einsatz die wartende Düse wieder aufheizt.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Vorheizzeit (s)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Reinigungsturm</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Druckt neben dem Modell einen kleinen Turm, an dem jede Düse nach einem Kartuschenwechsel abgewischt wird. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Reinigungsturm aktivieren</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>Wo auf der Druckplatte der Reinigungsturm steht.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Turmposition</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Hinten links</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Hinten Mitte</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Hinten rechts</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Vorne links</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Vorne Mitte</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Vorne rechts</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>Wie dicht der Reinigungsturm gefüllt wird, in Prozent.</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Turm-Fülldichte (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>Wie weit das Raft unter dem Reinigungsturm über den Turm hinausreicht, in Millimetern.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Turm-Raftrand (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>Die Kartusche, die den äußeren Teil des Reinigungsturms druckt.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Turm außen: Kartusche Nr.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Kartusche(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Kartusche(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>Die Breite des Sockels des Reinigungsturms in Millimetern. Er muss um den äußeren Teil Platz für fünf Wandlinienbreiten lassen.</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Turm-Sockelgröße (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>Die Breite des äußeren Teils des Reinigungsturms in Millimetern.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Turm-Außengröße (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>Die Kartusche, die den inneren Teil des Reinigungsturms druckt: immer die andere Kartusche.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Turm innen: Kartusche Nr.</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>Die Breite des inneren Teils des Reinigungsturms in Millimetern. Sie muss mindestens fünf Wandlinienbreiten kleiner sein als der äußere Teil.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Turm-Innengröße (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Reparatur</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>Druckt nur die Außenwand als eine aufsteigende Spirale ohne Naht, für Vasen und andere hohle Modelle mit festem Boden. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Außenkontur spiralisieren</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Druckt die Flächen des Modells als einzelne Linien statt als gefüllte Volumen. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Nur Netzoberfläche folgen</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Verbindet überlappende Teile des Modells zu einem Volumen, damit das Innere von Überlappungen nicht hohl bleibt. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Kombinationsmodus A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Behält nur die äußere Kontur jeder Schicht und ignoriert die Löcher darin. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Kombinationsmodus B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Behält die Teile eines Modells, deren Oberfläche Löcher hat, und schließt diese, statt die Teile wegzulassen. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Offene Flächen schließen</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Versucht stärker, Löcher in der Oberfläche des Modells durch Verbinden offener Kanten zu schließen. Das Slicen dauert länger. Gleich für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Erweitertes Vernähen</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile" ist kein gespeichertes Profil und kann nicht gewählt werden. Bitte wählen Sie ein Profil aus der Liste.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>Die Düsentemperatur liegt außerhalb des Bereichs, der zu diesem Material passt (PLA 190 bis 210 °C, ABS 220 bis 240 °C, PVA 225 bis 240 °C). Das Filament schmilzt womöglich schlecht oder verbrennt in der Düse.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Bei einer Geschwindigkeit der ersten Schicht über 30 mm/s haftet die erste Schicht womöglich nicht auf der Druckplatte.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>Die Größen des Reinigungsturms passen nicht zusammen. Die Sockelgröße muss mindestens die Außengröße plus zehn Wandlinienbreiten sein, die Innengröße höchstens die Außengröße minus fünf Wandlinienbreiten. Bitte ändern Sie die Größen des Reinigungsturms.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Stützstruktur</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Betthaftung</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Kartusche Nr.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Berührt Druckplatte</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Stützmuster</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Füllmenge (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Überhangwinkel (°)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Horizontale Erweiterung (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Abstand X/Y (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Abstand Z (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Stützschnittstelle</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Anzahl Schnittstellenschichten</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Schnittstellenmuster</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Art der Betthaftung</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Zusätzlicher Rand (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Linienabstand (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Temperatursteuerung aktivieren</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Luftspalt (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>Luftspalt erste Schicht (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Schräge aktivieren</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Konturversatz aktivieren</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Konturversatz (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Basisdicke (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Basis-Linienbreite (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Basisgeschw. (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Schnittstellendicke (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Schnittstellen-Linienbreite (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Schnittstellengeschw. (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Anzahl Oberflächenschichten</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Oberflächendicke (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Oberflächen-Linienbreite (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Oberflächengeschw. (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Anzahl Skirt-Linien</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Skirt-Abstand (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Skirt-Mindestlänge (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Anzahl Brim-Linien</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Der Luftspalt der ersten Schicht ist größer, als dieses Material erlaubt (PLA: 0.5 mm, ABS: 0.2 mm). Das Modell kann sich beim Drucken vom Raft lösen.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Ohne Raft haftet die erste Schicht womöglich nicht gut auf der Druckplatte. Für diesen Drucker wird Raft als Betthaftung empfohlen.</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Wo Stützstrukturen unter überhängenden Teilen gedruckt werden: keine, nur wo sie auf der Druckplatte stehen, oder überall, auch auf dem Modell selbst.</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>Das Muster der Stützstruktur. Gitter ist am stabilsten, Linien am leichtesten zu entfernen, Zickzack wird in einer durchgehenden Linie gedruckt.</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>Wie dicht die Stützstruktur gefüllt wird, in Prozent. Mehr Stütze hält Überhänge besser, ist aber schwerer zu entfernen.</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>Der kleinste Überhangwinkel, von der Senkrechten gemessen, der gestützt wird. Kleinere Winkel ergeben mehr Stützen.</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>Wie weit die Stütze in jeder waagerechten Richtung über den Überhang hinausreicht, den sie hält, in Millimetern.</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>Der waagerechte Abstand zwischen Stütze und Modell, in Millimetern.</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>Der senkrechte Abstand zwischen der Stütze und dem Modell darüber und darunter, in Millimetern. Ein größerer Abstand macht die Stütze leichter entfernbar.</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Druckt dichte Schichten zwischen Stütze und Modell, damit die auf der Stütze liegende Fläche glatter wird.</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>Die Anzahl dichter Schnittstellenschichten, die dort gedruckt werden, wo die Stütze auf das Modell trifft.</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>Das Muster der Stützschnittstellenschichten.</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>Wie die erste Schicht auf der Druckplatte gehalten wird: ein Skirt um das Modell, ein Brim an seinem Rand oder ein Raft darunter.</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>Wie weit das Raft über die Kontur des Modells hinausreicht, in Millimetern.</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>Der Abstand zwischen den Linien der Raft-Basis in Millimetern.</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Steuert die Betttemperatur, während das Raft gedruckt wird, damit das Raft auf dem Bett haftet und sich leicht vom Modell löst.</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>Der Spalt zwischen Raft und erster Schicht des Modells in Millimetern. Ein größerer Spalt macht das Raft leichter entfernbar.</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>Der zusätzliche Spalt nur unter der ersten Schicht des Modells, in Millimetern. Ein zu großer Spalt lässt das Modell sich vom Raft lösen.</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Schrägt den Rand des Rafts ab, damit er nicht an der Düse hängen bleibt oder sich vom Bett löst.</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Druckt die Kontur der Raft-Oberfläche etwas innerhalb ihres Randes.</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>Wie weit die Kontur der Raft-Oberfläche innerhalb ihres Randes liegt, von 0 mm bis 1 mm.</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>Die Dicke der Basisschicht des Rafts in Millimetern.</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>Die Linienbreite der Basisschicht des Rafts in Millimetern.</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der Basisschicht des Rafts in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>Die Dicke der Schnittstellenschicht des Rafts in Millimetern.</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>Die Linienbreite der Schnittstellenschicht des Rafts in Millimetern.</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der Schnittstellenschicht des Rafts in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>Die Anzahl der Oberflächenschichten, die auf dem Raft unter dem Modell gedruckt werden.</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>Die Dicke jeder Oberflächenschicht des Rafts in Millimetern.</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>Die Linienbreite der Oberflächenschichten des Rafts in Millimetern.</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>Die Druckgeschwindigkeit der Oberflächenschichten des Rafts in Millimetern pro Sekunde.</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>Die Anzahl der Skirt-Linien, die vor dem Druck um das Modell gedruckt werden, um die Düse vorzubereiten.</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>Der Abstand zwischen Skirt und Modell in Millimetern.</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>Die Mindestlänge des Skirts in Millimetern; es werden Linien hinzugefügt, bis sie erreicht ist.</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>Die Anzahl der Brim-Linien um die erste Schicht des Modells. Mehr Linien halten das Modell besser auf dem Bett.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 benötigt OpenGL 2.0 oder neuer, dieser Computer bietet aber nur eine ältere Version. Die 3D-Ansicht wird womöglich nicht richtig gezeichnet.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Modell wird geladen..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>G-code wird gespeichert..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Achse X (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Achse Y (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Achse Z (°)</translation>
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
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach hinlegen</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Skalierung Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Skalierung Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Größe X(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Größe Y(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Größe Z(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Einheitlich skalieren</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Maximale Größe</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Skalierung zurücksetzen</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>Die ausgewählten Modelle haben unterschiedliche Skalierungen. Wählen Sie ein Modell oder Modelle mit gleicher Skalierung, um das Skalierungsfeld zu verwenden.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Kartusche auswählen</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>Kein Modell geladen.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Kartusche auswählen</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>Alle Kartuschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>Wählen Sie Ihr Druckermodell.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>Stützen bearbeiten</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Maussteuerung / Tastenkürzel</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Maussteuerung</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Taste + Maus</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Zoomt die Kamera</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Doppelklick links</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Zoomt die Kamera auf das Modell</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Dreht die Kamera</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Umschalt + Rechts</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Verschiebt die Kamera</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Umschalt + Mitte</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>Zoomt auf einen Bereich</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Erzeugt Stützen auf der Bearbeitungsebene</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Strg + Links</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Entfernt Stützen auf der Bearbeitungsebene</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Netzgitter anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Ausgewähltes Modell entfernen</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Ausgewählte Modelle zusammenführen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Zusammengeführtes Modell teilen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Bearbeitungsebene der Stützen nach oben</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Bearbeitungsebene der Stützen nach unten</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Schichtregler nach oben</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Schichtregler nach unten</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>Die Adresse dieser Webseite ist in dieser Installation nicht festgelegt, daher kann die Seite nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>Modell laden</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Modell speichern</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>G-code laden</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Eigenes Profil</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Kartuscheninformationen</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start- / End-G-code</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Normale Ansicht</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Stützen bearbeiten</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Schichtansicht</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Meine Drucker</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Netzwerkdrucker hinzufügen</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Lokalen Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Drucker über IP-Adresse suchen</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Web-Überwachung</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Replikationsdruck</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Dicke / Überhang</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Druckausrichtung optimieren</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Online-FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D-Modell öffnen</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isometrisch</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Fahrten zeigen</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Pinselgröße zum Bearbeiten der Stützen: Jede Stufe malt einen größeren Kreis von Stützzellen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Größe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Farbe nach Schicht: Kartuschenwechsel und Pausen nach Schichthöhe planen.</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>In die Mitte</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Objekt vervielfältigen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach hinlegen</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Objekte zusammenführen</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Objekte teilen</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Alle Objekte löschen</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Alle Objekte neu laden</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Alle Stützen löschen</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Alle Stützen zurücksetzen</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>Das Modell passt nicht in den Bauraum. Seine Skalierung und Ausrichtung wurden zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Mindestdicke</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Überhang</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Überhang anzeigen</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Dicke wird berechnet..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>Wird berechnet..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>Skirt, Brim oder Raft passt nicht auf die Druckplatte. Verschieben Sie die Modelle zur Mitte oder wählen Sie eine andere Betthaftung.</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>Slicen..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Polygone werden erzeugt..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Wände werden erzeugt..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Außenhaut und Füllung werden erzeugt..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>G-code wird erzeugt..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>Auf der ersten Schicht würde nichts gedruckt: Das Modell berührt die Druckplatte nur an Punkten oder dünnen Kanten, der Druck würde also in der Luft beginnen. Schalten Sie Stützen ein oder drehen Sie das Modell so, dass eine flache Seite auf der Druckplatte liegt.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>Das Modell liegt zu weit außerhalb des Bauraums des Druckers oder ist zu groß zum Slicen. Legen Sie es auf die Druckplatte oder verkleinern Sie es und slicen Sie erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>Beim Slicen wurde nichts zu druckendes gefunden: Das Modell ist kleiner oder dünner als eine gedruckte Linie bei diesen Einstellungen. Vergrößern Sie es oder prüfen Sie seine Größe.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>Slicen abgebrochen: Die Einstellung %1 von Kartusche %2 hat den Wert %3, der nicht gedruckt werden kann. Korrigieren Sie ihn in den Profileinstellungen oder importieren Sie ein gültiges Profil und slicen Sie erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>Slicen abgebrochen: Zeile %1 des G-Codes, &quot;%2&quot;, würde den Druckkopf aus dem Drucker hinausfahren. Schieben Sie die Modelle zur Mitte oder ändern Sie die Einstellungen, die bis an den Rand der Druckplatte oder die Höhe des Druckers reichen, und slicen Sie erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>Slicen abgebrochen: Die Druckerbeschreibung %3 gibt %1 den Wert %2, den dieser Drucker nicht annehmen kann. Wählen Sie das Druckermodell erneut, damit seine Beschreibung neu gelesen wird, und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>Slicen abgebrochen: Die Druckerdatei %1 konnte nicht gelesen werden (sie ist beschädigt). Reparieren oder ersetzen Sie die Datei, wählen Sie das Druckermodell erneut oder starten Sie das Programm neu, und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>Slicen abgebrochen: Skirt, Brim, Raft oder Stützstruktur bräuchten weit mehr Linien oder Speicher, als ein Druck nutzen kann. Verringern Sie die Linienzahlen, Raft-Schichten oder Abstände, oder prüfen Sie das Modell auf sich überlappende Flächen.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>Slicen abgebrochen: Für diese Szene reicht der Speicher bei diesen Einstellungen nicht, es wurde nichts geschrieben. Schließen Sie andere Programme oder slicen Sie eine einfachere Szene und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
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
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>tavinP</name>
    <message>
        <source>MainMsgR</source>
        <translation>Möchten Sie VELTA Vudodad beenden?</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>Im Programmordner wurde kein verwendbares Druckermodell gefunden. Bitte installieren Sie VELTA Vudodad neu.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Schnell - Niedrige Qualität</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - Normale Qualität</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Leise - Normale Qualität</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Langsam - Hohe Qualität</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>Die G-code-Datei wurde gespeichert.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>Ein Modell liegt außerhalb des Bauraums. Verschieben Sie es auf die Druckplatte oder verkleinern Sie es, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>Der Reinigungsturm neben den Modellen passt nicht auf die Druckplatte. Schieben Sie die Modelle zur Mitte oder schalten Sie den Reinigungsturm aus.</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>Die Profile wurden auf die Werkseinstellungen des Druckers zurückgesetzt.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>Der Einstellungsmodus wurde geändert.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Wählen Sie zuerst ein Modell aus.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>Möchten Sie alle Profile auf die Werkseinstellungen des Druckers zurücksetzen? Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>Das Profil wurde importiert.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>Das Profil wurde exportiert.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>Auf der Druckplatte ist kein Modell. Laden Sie zuerst ein Modell.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Einige Wände des Modells sind zu dünn zum Drucken und fehlen womöglich im Druck.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>Einige Überhänge des Modells haben keine Stützen und können absinken oder misslingen. Schalten Sie Stützen ein, um sie zu drucken.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>Möchten Sie die G-code-Datei speichern?</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>Der Drucker sendet beim Drucken dieser Datei E-Mail-Benachrichtigungen mit Kamerabildern an die gespeicherten Adressen.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>Möchten Sie in den einfachen Modus wechseln? Ihre erweiterten Einstellungen bleiben erhalten und kehren zurück, wenn Sie wieder in den erweiterten Modus wechseln.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>Möchten Sie in den erweiterten Modus wechseln? Dann können Sie jede Druckeinstellung selbst ändern.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>Diese Modelldatei konnte nicht gelesen werden und wurde nicht geladen:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>Diese Modelldateien konnten nicht gelesen werden und wurden nicht geladen:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>Nur STL-, PLY-, OBJ- und AMF-Dateien können als Modelle geladen werden.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>Die Datei kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>Die Datei enthält kein Modell, das im Format ihrer Endung (STL, PLY, OBJ oder AMF) gelesen werden kann. Sie ist vielleicht beschädigt, unvollständig oder von anderer Art.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>Für dieses Modell reicht der Speicher nicht; die Szene bleibt unverändert. Schließen Sie andere Programme oder laden Sie ein kleineres Modell und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>Für diese Analyse reicht der Speicher nicht; das Modell bleibt unverändert. Schließen Sie andere Programme oder wählen Sie ein kleineres Modell und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>Für diesen Befehl reicht der Speicher nicht; er wurde abgebrochen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>Für diese Änderung der Modelle reicht der Speicher nicht; die Szene bleibt unverändert. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>Das Modell wurde gespeichert.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>Das Modell konnte nicht gespeichert werden. Prüfen Sie, ob der Ordner existiert und Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>Einige Raft-Linien sind sehr kurz und haften womöglich nicht auf der Druckplatte. Prüfen Sie das Raft vor dem Drucken in der Schichtansicht.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>Es gibt kein Modell zum Speichern. Laden Sie zuerst ein Modell.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>Diese Datei ist kein Profil, das dieser Drucker verwenden kann.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Auf der Druckplatte ist kein Modell. Laden Sie ein Modell, bevor Sie Farben nach Schicht wählen.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 und %2 können nicht zusammen gedruckt werden. Legen Sie in eine der Kartuschen ein anderes Material ein.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 und %2 lassen sich schwer zusammen drucken: Die Teile haften womöglich schlecht aneinander.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Schicht­farbe</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Replikationsdruckmodus</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D-Modell öffnen</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3D-Modell speichern unter</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>Diese Dateien existieren bereits:
%1
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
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
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code speichern</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>G-code öffnen</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>Die G-code-Datei konnte nicht gespeichert werden. Prüfen Sie, ob der Ordner existiert, Sie darin schreiben dürfen und der Datenträger genug Platz hat, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>Es wurde nichts gespeichert: Der gewählte Name gehört zu einem Ordner, einem Socket, einem Datenträgergerät oder einer Schleife von Verknüpfungen, nicht zu einer Datei, und wurde unverändert gelassen. Wählen Sie einen anderen Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>Die G-code-Datei konnte nicht geöffnet werden. Prüfen Sie, ob die Datei existiert und Sie sie lesen dürfen.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1 enthält keinen G-Code. Die Druckplatte bleibt unverändert.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>In %1 wurde keine gedruckte Schicht gefunden. Die Vorschau zeigt G-Code-Dateien, deren Schichten und Wege so markiert sind, wie dieses Programm sie markiert. Die Druckplatte bleibt unverändert.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1 ist zu groß für die Vorschau. Sie zeigt höchstens %2 Schichten und %3 Millionen Punkte, mit Zeilen von höchstens %4 KB. Die Druckplatte bleibt unverändert.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1 ist unvollständig: Die Datei endet, bevor ihre letzte Schicht fertig ist, oder enthält weniger Schichten, als ihr Kopf angibt. Die Vorschau zeigt, was sie enthält; ein Druck würde anhalten, bevor das Objekt fertig ist.</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>Laut Kopf, ganze Datei:</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>Die geöffnete G-Code-Datei ist unvollständig: Der Drucker würde anhalten, bevor das Objekt fertig ist. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Profilinformationsdatei (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>In diesem Ordner gibt es bereits Profildateien dieses Namens. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>Einige Werte des importierten Profils lagen außerhalb dessen, was dieser Drucker erlaubt, und wurden auf erlaubte Werte gesetzt:</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>Das Profil konnte nicht exportiert werden. Prüfen Sie, ob in den Ordner geschrieben werden kann und kein Ordner den Namen einer Profildatei trägt.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>Nicht alle Profile konnten zurückgesetzt werden: Ein mit dem Drucker geliefertes Profil konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>Das Modell ist größer als 500 mm. Es wird passend für den Bauraum skaliert.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>Das Modell ist in jeder Richtung kleiner als 5 mm. Es wurde womöglich in Zoll gezeichnet. Mit 25.4 auf Millimeter skalieren?</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>Diese G-code-Datei wurde für ein anderes Druckermodell erstellt. Öffnen Sie eine G-code-Datei für den %1 oder slicen Sie das Modell erneut.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden. Verbinden Sie ihn zuerst mit dem Netzwerk des Druckers.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>Der Drucker "%1" (%2) antwortet nicht. Prüfen Sie, ob er eingeschaltet und mit dem Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>Der Drucker ist nicht druckbereit. Prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>Der Drucker muss vor dem Drucken das Bett nivellieren. Nivellieren Sie zuerst das Bett am Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>Der Drucker muss vor dem Drucken die Düsen kalibrieren. Kalibrieren Sie zuerst die Düsen am Drucker.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>Der Drucker ist beschäftigt oder nicht bereit. Versuchen Sie es erneut, wenn der Drucker im Leerlauf ist.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>Der ausgewählte Drucker ist ein anderes Modell als das im Programm gewählte. Wählen Sie das Modell des Druckers oder einen anderen Drucker.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>Der USB-Drucker ist nicht angeschlossen. Schließen Sie ihn an und schalten Sie ihn ein.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>Es ist kein Drucker ausgewählt. Wählen Sie einen Drucker unter Meine Drucker.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>Für den Replikationsdruck muss in Kartusche 1 und 2 dasselbe Material sein.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>Eine Kartusche im Drucker enthält %1, nicht das Material, für das diese G-code-Datei erstellt wurde. Wechseln Sie die Kartusche oder slicen Sie das Modell erneut.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>Der Drucker meldet eine von diesem Auftrag benötigte Kartusche nicht. Prüfen Sie, ob die Kartusche eingesetzt ist.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>Eine Kartusche im Drucker enthält ein anderes Material als dafür eingestellt. Wechseln Sie die Kartusche oder ändern Sie die Materialeinstellung.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>Web-Überwachung braucht einen über das Netzwerk verbundenen Drucker.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>Prüfen Sie vor dem Drucken, ob die Druckplatte leer und sauber ist.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>Ein Druckauftrag wird noch gesendet. Warten Sie, bis er beendet ist, bevor Sie einen weiteren starten.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>Der temporäre Ordner %1 kann nicht sicher verwendet werden: %2. Slicen und G-Code speichern benötigen ihn. Entfernen oder benennen Sie ihn um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>er kann nicht angelegt werden, oder in ihm kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>er ist eine symbolische Verknüpfung auf einen anderen Ort</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>er ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>seine Zugriffsrechte können nicht auf Sie beschränkt werden</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>Auf diesem Computer konnte kein Webbrowser geöffnet werden. Öffnen Sie %1 in einem Webbrowser, um den Drucker zu beobachten.</translation>
    </message>
</context>
</TS>
