<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Find printer by IP address</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>Enter printer IP address</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Fill in all four parts of the IP address.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Each part of the IP address must be a whole number from 0 to 255.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>No printer answers at this IP address. Check the address and that the printer is on and connected to the network.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>The device at this IP address is not a supported 3D printer.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>This computer is not connected to a network. Connect it to the network your printer is on and try again.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>This printer is of a model %1 does not know yet. Install the latest version of %1 to use it. Open the download page now?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Add My Printer</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printer Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Find printer by IP address</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Select the printer to add from the list.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>This computer is not connected to a network. Connect it to the network your printer is on and search again.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>This printer is of a model %1 does not know yet. Install the latest version of %1 to use it. Open the download page now?</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>Some values in these profile files lie outside what this printer allows and are used at allowed values (setting: value in the file → value used):</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>Reading these profile files changed what the program uses. Each headline in the list says what changed; the files and settings it concerns follow it:</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>This file could not be read (it is damaged or no profile): the shipped PLA profile is used in its place.</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>This file could not be read (it is damaged): the common settings are rebuilt from the cartridges' profiles.</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>The built-in machine values stand in its place, and nothing is sliced until the file is mended and read again.</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>There is no start or end G-code, and nothing is sliced until the file is mended and read again.</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>The built-in profile values stand in its place, and nothing is sliced until the file is mended and read again.</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>None of the printer names in it is used, so a printer that reports one of them is not recognised as this model.</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>The printer model of this folder cannot be used until the file is put back: another printer model is used in its place.</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>These files could not be read whole. Under each file: what is wrong with it and what is used in its place:</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>Some values in these files are no number: the built-in value of each of these settings is used (setting: text in the file → value used):</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>Some settings are missing from these files: the built-in value of each is used (setting → value used):</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>This file is missing.</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>A folder, a fifo or a device is where this file should be.</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>This file cannot be read (no permission, or a read error).</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>This file is empty.</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>A line of this file is too long.</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>The first line of this file is not ";[START CODE]" (is it saved in another encoding or with other line ends?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>This file has no ";[END CODE]" line (is it cut short?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>This file sets no machine key.</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>This file sets no profile setting.</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>This file names no printer.</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Cartridge information</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Use custom color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>The update server could not be reached. Check your internet connection and try again later.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>The update server could not tell which version is the newest. Try again later.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>A new version, %1, is available. Do you want to open its download page?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>You are using the newest version.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>Colored Layer </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Equal Distribution</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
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
        <translation>Another row already has this layer number.</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>Equal distribution replaces the rows of the table. Do you want to reset the table?</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Edit Custom Profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Save Profile</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>The profile file cannot be found or read.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>The custom profile could not be saved. Check that the profile folder can be written.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Custom Profile List</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Please select a profile first.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Please select only one profile to edit.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>The profile file could not be deleted:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>The profile list could not be saved. Nothing was deleted; check that the profile folder can be written.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>The profile list cannot be read, so it is not changed. Check the file profile_list.xml in the profile folder.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>Edit Start/End G-code</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start / End G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>Start G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>End G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <translation>OpenGL Version : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>is developed by %1.</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Loading the file..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Preparing the model..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Move</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Move to center</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Reset Position</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Selected model will be copied.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>My Printers</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Printer Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Add network printer</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Add local printer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>This printer is already in your list.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>No printer was selected, so no printer is in use now. Select a printer in the list and press OK to use it.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>The printer list could not be saved. Your changes are still shown; check that the data folder can be written, or press Cancel to discard them.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>The printer list file could not be read completely, so some of its printers may be missing here. Replace the file with the printers shown?</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>New Custom Profile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>Exported Profile</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Select profile</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Profile Information File (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>A profile name cannot contain the characters &lt; &gt; | \ / " * ? [ ] : or control characters, and cannot begin or end with a dot.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>A profile name can be at most 30 characters long.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>A description can be at most 300 characters long.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Please enter a name for the profile.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>This profile name is already in use. Please choose another name.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>The base profile file cannot be found.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>The custom profile could not be created. A file of this name may already exist in the profile folder.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>The profile list cannot be read. Check the file profile_list.xml in the profile folder.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>The profile list could not be saved. Check that the profile folder can be written.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>Optimized Direction</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimize Print Direction</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Thin Region</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Area of Overhang Surface  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Amount of Support    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyze</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rank</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Please enter your password.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>Start printing?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Enter the security print password.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>The password is wrong. Check it and enter it again.</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>The file is ready. Checking the printer...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>The print job could not be prepared: slicing failed or was cancelled, or the printer could not be reached.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>A cartridge has less filament left than this print needs. Print anyway?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Sending the print job to the printer...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>Sending the print job failed: the printer stopped taking data or closed the connection.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>The print job was cancelled.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>The print job was sent to the printer.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>The USB printer of this job is not connected.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>The print file is larger than the free memory of the printer.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>The printer's answer about its state could not be read. Check the printer and try again.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>The printer's answer about its free memory could not be read. Check the printer and try again.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>The printer's answer about the filament left in its cartridges could not be read. Check the printer and try again.</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>The G-code file of the print job cannot be read. Nothing was sent to the printer.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>This computer is not connected to a network.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>The printer is not ready to print. Check the printer.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>The printer needs bed levelling before it can print. Level the bed on the printer first.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>The printer needs nozzle calibration before it can print. Calibrate the nozzles on the printer first.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>The printer is busy or not ready. Try again when the printer is idle.</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>Waiting for the printer's answer...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Optimized Print Direction Calculating..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>Profile Setting - Easy Mode</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Quick Print Profile</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Fast Speed - Low Quality print</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal Speed - Normal Quality print</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silent Speed - Normal Quality print</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Slow Speed - High Quality print</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Cartridge No.1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Cartridge No.2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Bed Adhesion</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartridge No.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touching Buildplate</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Everywhere</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Support Pattern</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Infill Density (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Infill Pattern</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Crystal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Crystal (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Wipe Tower</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Enable Wipe Tower</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Outer Cartridge No.</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Inner Cartridge No.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>The easy-mode profile of this quality and material could not be loaded. The cartridge keeps its current profile.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>Machine Setting</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>Printer Setting</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Printer Model</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Number of Nozzles</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Printer Control</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Bed Heating Function</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Machine Center is (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Printing Size</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Maximum Width (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Maximum Depth (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Maximum Height (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>E-mail Transmission</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Recipients Address</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Check Count</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>The machine settings of this printer model could not be read. Please choose another printer model.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>With the machine center at (0, 0) every position is measured from the middle of the bed. Use this only when your printer expects it.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>The recipient address list is not valid. Enter e-mail addresses separated by ';'.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>The recipient addresses are saved. They are written into the header of every G-code file from now on.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>E-mail addresses (separated by ';') that the printer notifies about the print, and how often it checks the print. Both are written into the G-code header.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Check this when the origin (0, 0) of the printer lies in the middle of the bed.</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Whether the printer has a heated bed. It is given by the printer model.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Cartridge List</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profile Settings</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>The profile file cannot be found or read. The current settings are kept.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>The height of each printed layer, in millimetres. Thinner layers give a smoother surface but take longer to print. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Layer Height (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>The temperature of the nozzle while this cartridge prints. Each material has its own range.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Nozzle Temperature</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>The temperature of the build plate while printing. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Bed Temperature</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>How densely the inside of the model is filled, in percent. 0 leaves it hollow, 100 makes it solid.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Infill Density (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>The material in this cartridge.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>The diameter of the filament, in millimetres. It follows the cartridge and cannot be changed.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Diameter (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Scales the amount of material extruded, in percent. Raise it when the print shows gaps, lower it when it shows blobs.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Flow Compensation (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Quality / Infill</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>The thickness of the outer walls, in millimetres. It decides how many lines each wall is made of.</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Wall Thickness (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>The thickness of the solid layers at the bottom and the top of the model, in millimetres.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Bottom/Top Thickness (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>The thickness of the first layer, in millimetres. A thicker first layer sticks better to the build plate. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Bottom Layer Thickness (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>The width of the lines of the first layer, in percent of the normal line width. Wider lines stick better to the build plate. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Bottom Layer Line Width (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Keeps travel moves inside the model so that the nozzle needs to retract less often: off, everywhere, or everywhere but over top and bottom surfaces. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Retraction Combing</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>No Skin</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>The pattern of the infill inside the model.</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Infill Pattern</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Crystal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Crystal (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>How far the infill reaches into the walls, in percent of the line width, so that they join well.</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Infill Overlap (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Prints solid layers at the top of the model. Without them the top shows the infill.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Solid Infill Top</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Prints solid layers at the bottom of the model. Without them the bottom shows the infill.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Solid Infill Bottom</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Prints the infill of each layer before its walls. The walls then look better; overhangs may come out worse.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Infill Before Wall</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Prints an outline around the top and bottom surfaces before filling them.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Skin Outline</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>The pattern of the solid top and bottom surfaces.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Skin Type</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>The speed at which the model is printed, in millimetres per second. Slower printing gives better quality.</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Print Speed (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>The speed of moves between printed lines, in millimetres per second.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Travel Speed (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>The printing speed of the first layer, in millimetres per second. A slow first layer sticks better to the build plate.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>First Layer Speed (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>The printing speed of the infill, in millimetres per second.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Infill Speed (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>The printing speed of the solid top and bottom surfaces, in millimetres per second.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Top/Bottom Speed (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>The printing speed of the outermost wall, in millimetres per second. A slower outer wall gives a cleaner surface.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Outer Wall Speed (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>The printing speed of the inner walls, in millimetres per second.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Inner Wall Speed (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Retraction / Cooling</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retraction</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Pulls the filament back when the nozzle travels over an open area, so that it does not ooze strings.</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Enable Retraction</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>The speed at which the filament is pulled back and pushed forward again, in millimetres per second.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Speed (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>How far the filament is pulled back, in millimetres.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Amount (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>The shortest travel move, in millimetres, that retracts the filament.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Minimal Travel (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>The least amount of filament, in millimetres, that must be extruded between two retractions.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Minimal Extrusion Before Retraction (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>How far the bed moves down while the nozzle travels with the filament retracted, in millimetres, so that the nozzle does not touch the print.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Z Hop When Retracting (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>The speed of the cooling fan in normal printing, in percent.</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Regular Fan Speed (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>The speed of the cooling fan for layers that print in less than the minimal layer time, in percent.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Maximum Fan Speed (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>The height, in millimetres, at which the cooling fan reaches its regular speed.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Height at Regular Fan Speed (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Switches the cooling fan on while printing.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Enable Cooling Fan (on/off)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>The least time, in seconds, that a layer takes. Smaller layers are printed more slowly so that they can cool down.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Minimal Layer Time (sec)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>The lowest speed, in millimetres per second, to which printing slows down for the minimal layer time.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Minimum Speed (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Moves the bed down and waits when a layer would still be printed faster than the minimal layer time at the minimum speed.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Lowering Bed</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multi Nozzle</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Retraction / Restart</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>How far the filament is pulled back when the printer changes to another cartridge, in millimetres.</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Retraction Amount (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>The speed at which the filament is pulled back when the printer changes to another cartridge, in millimetres per second.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Retraction Speed (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>How far the bed moves down while the printer changes cartridges, in millimetres. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Lowering Bed (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>The extra length of filament, in millimetres, pushed forward when a cartridge starts printing again after a change. Negative values push less.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Extra Restart Position (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>The speed of the extra push when a cartridge starts printing again, in millimetres per second.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Extra Restart Speed (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Standby Temperature / Preheat</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Lets the nozzle that is not printing cool down to a standby temperature, so that it oozes less.</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Enable Standby Temperature</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>The temperature of the waiting nozzle while the other cartridge prints.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Operating Standby Temperature</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>The temperature at which a nozzle waits before it prints for the first time.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Initial Standby Temperature</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Heats the waiting nozzle up again shortly before it is needed, so that the printer does not wait for it.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Enable Preheat</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>How many seconds before its next use the waiting nozzle starts heating up again.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Preheat Threshold Time (sec)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Wipe Tower</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Prints a small tower beside the model on which each nozzle is wiped clean after a cartridge change. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Enable Wipe Tower</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>Where on the build plate the wipe tower stands.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Tower Position</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Rear Left</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Rear Center</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Rear Right</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Middle Left</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Middle Right</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Front Left</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Front Center</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Front Right</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>How densely the wipe tower is filled, in percent.</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Tower Infill Density (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>How far the raft under the wipe tower reaches beyond the tower, in millimetres.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Tower Raft Margin (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>The cartridge that prints the outer part of the wipe tower.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Tower Outer Cartridge No.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartridge(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartridge(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>The width of the base of the wipe tower, in millimetres. It must leave room for five wall line widths around the outer part.</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Tower Base Size (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>The width of the outer part of the wipe tower, in millimetres.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Tower Outer Size (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>The cartridge that prints the inner part of the wipe tower: always the other cartridge.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Tower Inner Cartridge No.</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>The width of the inner part of the wipe tower, in millimetres. It must be at least five wall line widths smaller than the outer part.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Tower Inner Size (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Shape Error Correction</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>Prints only the outer wall as one rising spiral, without seams, for vases and other hollow models with a solid bottom. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Spiralize Outer Contour</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Prints the surfaces of the model as single lines instead of filled volumes. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Only Follow Mesh Surface</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Joins overlapping parts of the model into one volume, so that the inside of overlaps is not left hollow. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Combination Mode A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Keeps only the outer outline of each layer and ignores the holes inside it. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Combination Mode B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Keeps the parts of a model whose surface has holes and closes them, instead of leaving those parts out. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Close Open Face</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Tries harder to close holes in the surface of the model by joining open edges. Slicing takes longer. The same for all cartridges.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Extensive Stitching</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile" is not a stored profile and cannot be chosen. Please choose a profile from the list.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>The nozzle temperature is outside the range that suits this material (PLA 190 to 210 °C, ABS 220 to 240 °C, PVA 225 to 240 °C). The filament may not melt well or may burn in the nozzle.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>A first layer speed above 30 mm/s may keep the first layer from sticking to the build plate.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>The wipe tower sizes do not fit together. The base size must be at least the outer size plus ten wall line widths, and the inner size at most the outer size minus five wall line widths. Please change the sizes of the wipe tower.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Bed Adhesion</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartridge No.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touching Buildplate</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Everywhere</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentric</translation>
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
        <translation>Support Pattern</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Fill Amount (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Overhang Angle (deg)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Horizontal Expansion (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Distance X/Y (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Distance Z (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Support Interface</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Interface Layers Count</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Interface Pattern</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Bed Adhesion Type</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Extra Margin (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Line Spacing (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Enable Temperature Control</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Airgap (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>First Layer Airgap (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Enable Incline</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Enable Outline Inset</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Outline Inset Amount (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Base Thickness (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Base Line Width (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Base Speed (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Interface Thickness (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Interface Line Width (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Interface Speed (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Surface Layers Amount</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Surface Thickness (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Surface Line Width (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Surface Speed (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Skirt Line Count</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Skirt Line Gap (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Skirt Minimal Length (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Brim Line Count</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>The first layer airgap is larger than this material allows (PLA: 0.5 mm, ABS: 0.2 mm). The model may come loose from the raft while it prints.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Without a raft the first layer may not stick well to the build plate. Raft is the recommended bed adhesion type for this printer.</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Where support structures are printed under overhanging parts: none, only where they stand on the build plate, or everywhere, also on the model itself.</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>The pattern of the support structure. Grid is the strongest, Line the easiest to remove, Zigzag prints in one continuous line.</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>How densely the support structure is filled, in percent. More support holds overhangs better but is harder to remove.</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>The smallest overhang angle, measured from the vertical, that gets support. Smaller angles give more support.</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>How far the support reaches beyond the overhang it holds, in millimetres, in every horizontal direction.</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>The horizontal gap between the support and the model, in millimetres.</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>The vertical gap between the support and the model above and below it, in millimetres. A larger gap makes the support easier to remove.</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Prints dense layers between the support and the model, so that the surface resting on the support comes out smoother.</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>The number of dense interface layers printed where the support meets the model.</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>The pattern of the support interface layers.</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>How the first layer is held on the build plate: a skirt around the model, a brim attached to its edge, or a raft underneath it.</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>How far the raft reaches beyond the outline of the model, in millimetres.</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>The distance between the lines of the raft base, in millimetres.</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Controls the bed temperature while the raft is printed, so that the raft sticks to the bed and comes off the model easily.</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>The gap between the raft and the first layer of the model, in millimetres. A larger gap makes the raft easier to remove.</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>The extra gap under the first layer of the model only, in millimetres. Too large a gap lets the model come loose from the raft.</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Slopes the edge of the raft, so that its rim does not catch the nozzle or come off the bed.</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Prints the outline of the raft surface a little inside its edge.</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>How far the outline of the raft surface lies inside its edge, from 0 mm to 1 mm.</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>The thickness of the raft base layer, in millimetres.</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>The width of the lines of the raft base layer, in millimetres.</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>The printing speed of the raft base layer, in millimetres per second.</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>The thickness of the raft interface layer, in millimetres.</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>The width of the lines of the raft interface layer, in millimetres.</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>The printing speed of the raft interface layer, in millimetres per second.</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>The number of surface layers printed on top of the raft, under the model.</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>The thickness of each raft surface layer, in millimetres.</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>The width of the lines of the raft surface layers, in millimetres.</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>The printing speed of the raft surface layers, in millimetres per second.</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>The number of skirt lines printed around the model before it starts, to prime the nozzle.</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>The distance between the skirt and the model, in millimetres.</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>The least length of skirt to print, in millimetres; more lines are added until it is reached.</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>The number of brim lines printed around the first layer of the model. More lines hold the model better on the bed.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 needs OpenGL 2.0 or newer, but this computer offers only an older version. The 3D view may not be drawn correctly.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Model Loading..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>Saving G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Axis X (deg)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Axis Y (deg)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Axis Z (deg)</translation>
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
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Reset Orientation</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Scale Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Scale X(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Scale Y(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Scale Z(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Uniform Scale</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Max Size</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Reset Scale</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>The selected models have different scales. Select one model, or models with the same scale, to use the scale panel.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Select a Cartridge</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>No loaded model.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>Import Profile</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Export Profile</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Select Cartridge</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>All Cartridges</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>Select your printer model.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>Support Edit</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Mouse Control / Shortcut Key</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Mouse Control</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Shortcut Key</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Key + Mouse Control</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Zooms camera</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Left double click</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Zooms camera to fit the model</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Rotates camera</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + Right</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Translates camera</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Shift + Middle</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>Zooms on region for camera</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Constructs support on edit plane</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + Left</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Removes support on edit plane</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Show mesh grid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Remove the selected model</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Merge the selected models</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Splits the merged model</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Moves support edit plane up</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Moves support edit plane down</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Moves layer slide bar up</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Moves layer slide bar down</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>The address of this web page is not set for this installation, so the page cannot be opened.</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>Load Model</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Save Model</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>Load G-code</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Save G-code</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Custom Profile</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Import Profile</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Export Profile</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Reset Profile</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Printer Settings</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Cartridge Information</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start / End G-code</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Normal Viewer</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Edit Support</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Layer Viewer</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>My Printers</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Add Network Printer</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Add Local Printer</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Find printer by IP address</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Web Monitoring</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Replication Print</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Thickness / Overhang</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimize Print Direction</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Online FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperature Unit</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Open 3D model</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isometric</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Show travel path</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Brush size for editing supports: each step paints a wider circle of support cells.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Color by layer: plan cartridge changes and pauses by layer height.</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Move to center</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Multiply object</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Lay Flat</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Merge objects</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Split objects</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Delete all objects</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Reload all objects</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Delete all supports</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Reset all supports</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>The model cannot be fitted into the build volume. Its scale and orientation have been reset.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Min Thickness</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Overhang</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Display Overhang</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Calculating Thickness..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>Calculating..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>The skirt, brim or raft does not fit on the build plate. Move the models toward the centre or choose another platform adhesion.</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>Slicing..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Generating polygons..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Generating walls..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Generating skins and infill..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>Generating G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>Nothing would be printed on the first layer: the model touches the build plate only at points or thin edges, so the print would start in mid-air. Turn on support, or turn the model so that a flat face lies on the build plate.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>The model lies too far outside the printer's build volume, or is too large, to be sliced. Place it on the build plate or scale it down, then slice again.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>Slicing found nothing to print: the model is smaller or thinner than one printed line at these settings. Scale it up or check its size.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>Slicing stopped: the setting %1 of cartridge %2 holds the value %3, which cannot be printed. Correct it in the profile settings or import a valid profile, then slice again.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>Slicing stopped: line %1 of the G-code, "%2", would move the head outside the printer. Move the models toward the centre or change the settings that reach the edge of the plate or the top of the printer, then slice again.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>Slicing stopped: the printer description %3 gives %1 the value %2, which this printer cannot take. Choose the printer model again to read its description anew, then slice again.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>Slicing stopped: the printer file %1 could not be read (it is damaged). Mend or replace the file, choose the printer model again or start the program anew, then slice again.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>Slicing stopped: the skirt, brim, raft or support needs far more lines or memory than a print can use. Lower the line counts, raft layers or spacings, or check the model for overlapping faces.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>Slicing stopped: there is not enough memory for this scene at these settings, and nothing was written. Close other programs or slice a simpler scene, then try again.</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Do you want to quit VELTA Vudodad?</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>No usable printer model was found in the program's folder. Please install VELTA Vudodad again.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Easy Mode</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Fast Speed - Low Quality print</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal Speed - Normal Quality print</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silent Speed - Normal Quality print</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Slow Speed - High Quality print</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>The G-code file has been saved.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>A model lies outside the build volume. Move it onto the build plate, or scale it down, before you go on.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>The wipe tower beside the models does not fit on the build plate. Move the models toward the centre or turn the wipe tower off.</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>The profiles have been reset to the settings that came with the printer.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>The settings mode has been changed.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Select a model first.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>Do you want to reset every profile to the settings that came with the printer? Your changes will be lost.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>The profile has been imported.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>The profile has been exported.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>There is no model on the build plate. Load a model first.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Some walls of the model are too thin to be printed and may be missing in the print.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>Some overhangs of the model have no support and may droop or fail. Turn on support to print them.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>Do you want to save the G-code file?</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>The printer will send e-mail notices with camera pictures to the stored addresses while it prints this file.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>Do you want to change to Easy Mode? Your advanced settings are kept and come back when you change to Advanced Mode again.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>Do you want to change to Advanced Mode? You can then change every print setting yourself.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>This model file could not be read and was not loaded:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>These model files could not be read and were not loaded:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>Only STL, PLY, OBJ and AMF files can be loaded as models.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>The file cannot be opened for reading.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>The file holds no model that can be read in the format its name gives (STL, PLY, OBJ or AMF). It may be damaged, cut short or of another kind.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>There is not enough memory to load this model; the scene is unchanged. Close other programs or load a smaller model, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>There is not enough memory for this analysis; the model is unchanged. Close other programs or choose a smaller model, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>There is not enough memory for this command, and it has stopped. Close other programs, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>There is not enough memory for this change to the models; the scene is unchanged. Close other programs, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>The model has been saved.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>The model could not be saved. Check that the folder exists and that you may write to it.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>Some raft lines are very short and may not stick to the build plate. Check the raft in the layer view before printing.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>There is no model to save. Load a model first.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>This file is not a profile that this printer can use.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>There is no model on the build plate. Load a model before you choose colours by layer.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 and %2 cannot be printed together. Load another material into one of the cartridges.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 and %2 are difficult to print together: the parts may not stick to each other well.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Layer Color</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Replication Print Mode</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Open 3D model</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>Save 3D model as</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>These files already exist:
%1
Do you want to replace them?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>hr</translation>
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
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Save G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Open G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>The G-code file could not be saved. Check that the folder exists, that you may write to it and that the disk has room, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>Nothing was saved: the chosen name belongs to a folder, a socket, a disk device or a loop of links, not to a file, and it was left as it is. Choose another name, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>The G-code file could not be opened. Check that the file exists and that you may read it.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1 holds no G-code. The plate is left as it was.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>No printed layer was found in %1. The preview shows G-code files whose layers and paths are marked as this program marks them. The plate is left as it was.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1 is too large for the preview, which shows at most %2 layers and %3 million points, with lines of at most %4 KB. The plate is left as it was.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1 was cut short: it ends before its last layer is finished, or holds fewer layers than its header says. The preview shows what it holds; a print of it would stop before the object is finished.</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>Header, whole file:</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>The opened G-code file was cut short: the printer would stop before the object is finished. Print it anyway?</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Export profile</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Profile Information File (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>Profile files of this name already exist in that folder. Do you want to replace them?</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>Some values of the imported profile were outside what this printer allows and have been set to allowed values:</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>The profile could not be exported. Check that the folder can be written to and that no folder has the name of a profile file.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>Not every profile could be reset: a profile that came with the printer could not be read.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>The model is larger than 500 mm. It will be scaled to fit the build volume.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>The model is smaller than 5 mm in every direction. It may have been drawn in inches. Scale it by 25.4 to millimetres?</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>This G-code file was made for another printer model. Open a G-code file made for the %1, or slice the model again.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>This computer is not connected to a network. Connect it to the printer's network first.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>The printer "%1" (%2) does not answer. Check that it is switched on and connected to the network.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>The printer is not ready to print. Check the printer.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>The printer needs bed levelling before it can print. Level the bed on the printer first.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>The printer needs nozzle calibration before it can print. Calibrate the nozzles on the printer first.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>The printer is busy or not ready. Try again when the printer is idle.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>The selected printer is of another model than the one chosen in the program. Choose the printer's model, or another printer.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>The USB printer is not connected. Connect it and switch it on.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>No printer is selected. Choose a printer in My Printers.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>Replication printing needs the same material in cartridges 1 and 2.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>A cartridge in the printer holds %1, not the material this G-code file was made for. Change the cartridge, or slice the model again.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>The printer does not report a cartridge this job uses. Check that the cartridge is inserted.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>A cartridge in the printer holds another material than the one set for it. Change the cartridge or the material setting.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>Web Monitoring needs a printer connected over the network.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>Check that the build plate is empty and clean before printing.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>A print job is still being sent. Wait until it has ended before you start another one.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>The temporary folder %1 cannot be used safely: %2. Slicing and Save G-code need it. Remove or rename it, then try again.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>it cannot be created, or no file can be made in it</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>it is a symbolic link to another place</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>it is a file, not a folder</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>its access rights cannot be limited to you</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>No web browser could be opened on this computer. Open %1 in a web browser to watch the printer.</translation>
    </message>
</context>
</TS>
