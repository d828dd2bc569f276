<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <message>
        <source>Berge</source>
        <translation>nicht gelesen</translation>
    </message>
</TS>
