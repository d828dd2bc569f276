<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_CH">
<context>
    <name>Themes</name>
    <message>
        <source>Strasse</source>
        <translation>Strasse (CH)</translation>
    </message>
</context>
</TS>
