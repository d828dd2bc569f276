<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Themes</name>
    <message>
        <source>category-last-downloaded</source>
        <translation>Newly installed</translation>
    </message>
    <message>
        <source>category-fits-to-styleV2</source>
        <translation>Fits the style</translation>
    </message>
</context>
</TS>
