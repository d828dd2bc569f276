<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Translations</name>
    <message>
        <source>Hallo</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>Zoo</source>
        <translation>zoo</translation>
    </message>
    <message>
        <source>a &lt;b&gt; &amp; &quot;c&quot;</source>
        <translation>x &lt;y&gt; &amp; &quot;z&quot;</translation>
    </message>
</context>
</TS>
