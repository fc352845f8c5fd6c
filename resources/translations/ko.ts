<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없음</translation>
    </message>
</context>
</TS>
