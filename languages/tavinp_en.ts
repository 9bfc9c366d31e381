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
