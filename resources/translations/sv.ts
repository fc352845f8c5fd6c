<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>OKÄND</translation>
    </message>
</context>
</TS>
