<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 needs OpenGL 2.0 or newer, but this computer offers only an older version. The 3D view may not be drawn correctly.</translation>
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
</context>
</TS>
