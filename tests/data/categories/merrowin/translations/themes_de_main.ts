<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Themes</name>
    <message>
        <source>category-last-downloaded</source>
        <translation>Neu installiert</translation>
    </message>
    <message>
        <source>category-fits-to-styleV2</source>
        <translation>Passend zum Stil</translation>
    </message>
    <message>
        <source>feature-linnen-capable</source>
        <translation>Leinenstruktur</translation>
    </message>
</context>
</TS>
