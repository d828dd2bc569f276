<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <name>Translations</name>
    <message>
        <source>Reise</sou