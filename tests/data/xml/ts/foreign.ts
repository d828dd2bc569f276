<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KyThematicCategory</name>
    <!-- written by hand -->
    <message>
        <location filename="../categories.cpp" line="12"/>
        <source>Hochzeit</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>  Sommer
            Urlaub </source>
        <translation>  Vacances
            d'été  </translation>
    </message>
    <message>
        <source>Geburtstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochzeit</source>
        <translation>Noces</translation>
    </message>
    <message>
        <source></source>
        <translation>sans source</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Reise</source>
        <translation>Voyage</translation>
    </message>
</context>
</TS>
