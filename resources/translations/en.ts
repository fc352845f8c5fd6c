<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2 STREAM ERROR</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNAL ERROR</translation>
    </message>
</context>
</TS>
