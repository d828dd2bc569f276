<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Themes</name>
    <message>
        <source>Meine Cliparts</source>
        <translation>Meine Motive</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Goldfolie</translation>
    </message>
    <message>
        <source>Reisen</source>
        <translation>Urlaub</translation>
    </message>
    <message>
        <source>  Meer
            und   Strand </source>
        <translation>  Küste </translation>
    </message>
    <message>
        <source>Wald</source>
        <translation type="unfinished">Forst</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Übersetzung</source>
        <comment>no translation element at all</comment>
    </message>
    <message>
        <translation>Ohne Quelle</translation>
    </message>
    <message>
        <source>Doppelt</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>Doppelt</source>
        <translation>zweite</translation>
    </message>
</context>
<context>
    <name>Ignored</name>
    <message>
        <source>Berge</source>
        <translation>Alpen</translation>
    </message>
</context>
</TS>
