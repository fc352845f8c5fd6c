<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
</context>
</TS>
