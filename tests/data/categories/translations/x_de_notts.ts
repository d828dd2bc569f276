<?xml version="1.0" encoding="utf-8"?>
<translations language="de">
    <context>
        <message>
            <source>Berge</source>
            <translation>nicht gelesen</translation>
        </message>
    </context>
</translations>
