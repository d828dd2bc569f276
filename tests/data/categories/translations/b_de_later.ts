<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>More themes</name>
    <message>
        <source>Reisen</source>
        <translation>Reisezeit</translation>
    </message>
    <message>
        <source>See</source>
        <translation>Seen</translation>
    </message>
</context>
</TS>
