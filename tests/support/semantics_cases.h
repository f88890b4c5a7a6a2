#pragma once

// The driver's Oracle semantics: statements and what Oracle gives for them, run on every engine.
namespace semantics {

struct Case {
    const char* oracle;
    const char* expected; // rows described as describe() writes them, or the start of the error
};

inline constexpr Case kResults[] = {
    // Concatenation: NULL is empty text, an empty result is NULL, numbers and dates as Oracle writes
    // them.
    {"select 'a' || null from dual", "'a'"},
    {"select null || '' from dual", "null"},
    {"select 'n=' || 1.50 || '/' || 0.5 || '/' || (7 - 10) from dual", "'n=1.5/.5/-3'"},
    {"select 'd: ' || to_date('05/03/2024 10:00', 'DD/MM/YYYY HH24:MI') from dual", "'d: 05/03/24'"},
    {"select concat('a', null) from dual", "'a'"},
    // Arithmetic: real division, one precedence for + - ||, decimal sums.
    {"select 7/2 from dual", "f:3.5"},
    {"select 6/3 from dual", "i:2"},
    {"select 0.1 + 0.2 from dual", "f:.3"},
    {"select '5' + 1 from dual", "i:6"},
    {"select 2 - 3 * 2 from dual", "i:-4"},
    {"select 10 - 2 - 3 from dual", "i:5"},
    {"select 2 || 3 + 1 from dual", "i:24"},
    {"select null + 1 from dual", "null"},
    // Dates: days and fractions of days, differences in days, TRUNC and ROUND.
    {"select to_date('05/03/2024 23:59:59','DD/MM/YYYY HH24:MI:SS') + 1/24/60/60 from dual",
     "d:2024-03-06 00:00:00"},
    {"select 1 + to_date('05/03/2024','DD/MM/YYYY') - 1.5 from dual", "d:2024-03-04 12:00:00"},
    {"select to_date('06/03/2024 12:00','DD/MM/YYYY HH24:MI') - to_date('05/03/2024','DD/MM/YYYY') from "
     "dual",
     "f:1.5"},
    {"select trunc(sysdate) from dual", "d:2024-03-05 00:00:00"},
    {"select round(to_date('05/03/2024 12:00','DD/MM/YYYY HH24:MI')) from dual", "d:2024-03-06 00:00:00"},
    {"select trunc(to_date('15/08/2024','DD/MM/YYYY'), 'MM') from dual", "d:2024-08-01 00:00:00"},
    {"select add_months(to_date('31/01/2024','DD/MM/YYYY'), 1) from dual", "d:2024-02-29 00:00:00"},
    {"select last_day(to_date('10/02/2023','DD/MM/YYYY')) from dual", "d:2023-02-28 00:00:00"},
    {"select sysdate + interval '30' minute from dual", "d:2024-03-05 14:37:09"},
    {"select date '2024-02-29' + 1 from dual", "d:2024-03-01 00:00:00"},
    {"select extract(month from sysdate) from dual", "i:3"},
    // TO_CHAR and TO_DATE.
    {"select to_char(sysdate, 'DD/MM/YYYY HH24:MI:SS') from dual", "'05/03/2024 14:07:09'"},
    {"select to_char(sysdate) from dual", "'05/03/24'"},
    {"select to_char(12345.678, 'FM9999.00') from dual", "'########'"},
    {"select to_char(9.5, 'FM9999.00') || ' Kg' from dual", "'9.50 Kg'"},
    {"select to_char(null, 'FM9999.00') || ' Kg' from dual", "' Kg'"},
    {"select to_char(0.5) from dual", "'.5'"},
    {"select to_char('100', 'fm0000') from dual", "'0100'"},
    {"select to_date('05/03/99', 'DD/MM/RR') from dual", "d:1999-03-05 00:00:00"},
    {"select to_date('05/03/24', 'DD/MM/RR') from dual", "d:2024-03-05 00:00:00"},
    {"select to_date('5/3/2024', 'DD-MM-YYYY') from dual", "d:2024-03-05 00:00:00"},
    // A text in the stored shape is read by its mask, not turned into a date and back first.
    {"select to_date('2025-03-09', 'YYYY-MM-DD') from dual", "d:2025-03-09 00:00:00"},
    {"select to_date('2025-03-09 10:20:30', 'YYYY-MM-DD HH24:MI:SS') from dual", "d:2025-03-09 10:20:30"},
    {"select to_date(date '2024-03-05', 'DD/MM/RR') from dual", "d:2024-03-05 00:00:00"},
    {"select to_date('10:30', 'HH24:MI') from dual", "d:2024-03-01 10:30:00"},
    {"select to_date('05/03/2024 02:30 PM', 'DD/MM/YYYY HH:MI AM') from dual", "d:2024-03-05 14:30:00"},
    {"select to_number('1,234.5', '9G999D9') from dual", "f:1234.5"},
    {"select to_number(' 12 ') from dual", "i:12"},
    // Text functions: Oracle's positions, NULL for empty results, accented letters.
    {"select substr('abcdef', 0, 2) from dual", "'ab'"},
    {"select substr('abcdef', -3) from dual", "'def'"},
    {"select substr('abcdef', -3, 2) from dual", "'de'"},
    {"select substr('abc', 5) from dual", "null"},
    {"select substr('abc', 2, 0) from dual", "null"},
    {"select substr('abc', -5) from dual", "null"},
    {"select substr('abc', null) from dual", "null"},
    {"select substr('abc', 1, null) from dual", "null"},
    {"select substr(12345.5, 3) from dual", "'345.5'"},
    {"select substr(null, 2, 1) || 'x' from dual", "'x'"},
    {"select substr(12345.5, 2, 3) from dual", "'234'"},
    {"select instr('banana', 'an') from dual", "i:2"},
    {"select instr('banana', 'an', 1, 2) from dual", "i:4"},
    {"select instr('banana', 'an', -1) from dual", "i:4"},
    {"select instr('banana', 'an', -1, 2) from dual", "i:2"},
    {"select instr('banana', 'x') from dual", "i:0"},
    {"select instr('banana', 'an', 1, 3) from dual", "i:0"},
    {"select instr('banana', 'an', -1, 3) from dual", "i:0"},
    {"select instr('aaa', 'aa', 1, 2) from dual", "i:2"},
    {"select instr('banana', 'a', 7) from dual", "i:0"},
    {"select length('ação') from dual", "i:4"},
    {"select length('') from dual", "null"},
    {"select lpad('7', 3, '0') from dual", "'007'"},
    {"select lpad('x', 4) from dual", "'   x'"},
    {"select rpad('abc', 2) from dual", "'ab'"},
    {"select trim('  a  ') from dual", "'a'"},
    {"select trim('   ') from dual", "null"},
    {"select ltrim('xxa', 'x') from dual", "'a'"},
    {"select trim(both 'x' from 'xax') from dual", "'a'"},
    {"select upper('ação') from dual", "'AÇÃO'"},
    {"select lower('ÁGUA') from dual", "'água'"},
    {"select replace('abc', 'b') from dual", "'ac'"},
    {"select replace('aa', 'a', '') from dual", "null"},
    // NVL, NVL2, DECODE, GREATEST.
    {"select nvl('', 'x') from dual", "'x'"},
    {"select nvl2(null, 1, 2) from dual", "i:2"},
    {"select decode(null, null, 'null matches', 'no') from dual", "'null matches'"},
    {"select decode(3, 1, 'a', 2, 'b') from dual", "null"},
    {"select greatest(1, 3, 2) from dual", "i:3"},
    {"select least('b', 'a') from dual", "'a'"},
    {"select greatest(1, null) from dual", "null"},
    // Numbers on decimal digits.
    {"select round(2.675, 2) from dual", "f:2.68"},
    {"select round(2.5) from dual", "i:3"},
    {"select round(-2.5) from dual", "i:-3"},
    {"select round(1234.5, -2) from dual", "i:1200"},
    {"select trunc(2.679, 2) from dual", "f:2.67"},
    {"select trunc(-2.7) from dual", "i:-2"},
    {"select mod(-7, 3) from dual", "i:-1"},
    {"select mod(7, 0) from dual", "i:7"},
    {"select abs(-4.5) from dual", "f:4.5"},
    {"select floor(-1.5) from dual", "i:-2"},
    {"select ceil(1.2) from dual", "i:2"},
    // Stored functions, with and without arguments.
    {"select korva.pkg.f(1, 'a', null) from dual", "'KORVA.PKG.F:1,a,null'"},
    {"select korva.pkg.g from dual", "'KORVA.PKG.G:'"},
    // Oracle's NULL ordering, and case-sensitive LIKE.
    {"select x from (select 1 x from dual union all select null from dual union all select 2 from dual) "
     "order by x",
     "i:1 | i:2 | null"},
    {"select x from (select 1 x from dual union all select null from dual union all select 2 from dual) "
     "order by x desc",
     "null | i:2 | i:1"},
    {"select count(*) from dual where 'Abc' like 'a%'", "i:0"},
    // A text is a text whatever its shape: only date columns, date literals, SYSDATE, TO_DATE, date
    // arithmetic and routines that return one give dates, and TO_CHAR always gives text.
    {"select substr('2025-03-09', 1, 4) from dual", "'2025'"},
    {"select length('2025-03-09') from dual", "i:10"},
    {"select length('2025-03-09 10:20:30') from dual", "i:19"},
    {"select '2025-03-09' || '!' from dual", "'2025-03-09!'"},
    {"select '2025-03-09 10:20:30' from dual", "'2025-03-09 10:20:30'"},
    {"select nvl('2025-03-09', 'x') from dual", "'2025-03-09'"},
    {"select replace('2025-03-09', '-', '/') from dual", "'2025/03/09'"},
    {"select greatest('2025-03-09', '2025-03-10 00:00:00') from dual", "'2025-03-10 00:00:00'"},
    {"select korva.pkg.echo('2025-03-09 10:20:30') from dual", "'2025-03-09 10:20:30'"},
    {"select texto from korva.datas where id = 2", "'2025-03-09 10:20:30'"},
    {"select substr(texto, 1, 4) || length(texto) from korva.datas where id = 1", "'202510'"},
    {"select count(*) from korva.datas where texto = '2025-03-09'", "i:1"},
    {"select texto from korva.datas where texto > '2025' order by texto",
     "'2025-03-09' | '2025-03-09 10:20:30'"},
    {"select to_char(sysdate, 'YYYY-MM-DD') from dual", "'2024-03-05'"},
    {"select to_char(sysdate, 'YYYY-MM-DD HH24:MI:SS') from dual", "'2024-03-05 14:07:09'"},
    {"select to_char(dia, 'YYYY-MM-DD HH24:MI:SS') from korva.datas where id = 2", "'2025-03-10 10:20:30'"},
    {"select to_char(to_date('2025-03-09', 'YYYY-MM-DD'), 'YYYY-MM-DD') || '!' from dual", "'2025-03-09!'"},
    // Date columns order, compare, group, truncate, format and add as dates.
    {"select dia from korva.datas where id = 2", "d:2025-03-10 10:20:30"},
    {"select id from korva.datas order by dia", "i:3 | i:1 | i:2 | i:4"},
    {"select id from korva.datas order by dia desc", "i:4 | i:2 | i:1 | i:3"},
    {"select count(*) from korva.datas where dia > date '2025-01-01'", "i:2"},
    {"select count(*) from korva.datas where dia = date '2025-03-09'", "i:1"},
    {"select count(*) from korva.datas where dia between date '2024-12-31' and timestamp '2025-03-09 "
     "00:00:00'",
     "i:2"},
    {"select count(*) from korva.datas where dia < sysdate", "i:0"},
    {"select count(*) from korva.datas where trunc(dia) = to_date('10/03/2025', 'DD/MM/YYYY')", "i:1"},
    {"select max(dia) from korva.datas", "d:2025-03-10 10:20:30"},
    {"select min(dia) from korva.datas", "d:2024-12-31 23:59:59"},
    {"select count(distinct trunc(dia, 'MM')) from korva.datas", "i:2"},
    {"select trunc(dia) from korva.datas where id = 2", "d:2025-03-10 00:00:00"},
    {"select trunc(dia, 'YYYY') from korva.datas where id = 3", "d:2024-01-01 00:00:00"},
    {"select round(dia, 'DD') from korva.datas where id = 3", "d:2025-01-01 00:00:00"},
    {"select dia + 1 from korva.datas where id = 3", "d:2025-01-01 23:59:59"},
    {"select dia - date '2025-03-09' from korva.datas where id = 1", "i:0"},
    {"select nvl(dia, sysdate) from korva.datas where id = 4", "d:2024-03-05 14:07:09"},
    {"select dia || '' from korva.datas where id = 1", "'09/03/25'"},
    {"select to_char(dia, 'DD/MM/YYYY HH24:MI:SS') from korva.datas where id = 2", "'10/03/2025 10:20:30'"},
    {"select greatest(dia, date '2025-03-09') from korva.datas where id = 3", "d:2025-03-09 00:00:00"},
    {"select case when dia > sysdate then dia end from korva.datas where id = 1", "d:2025-03-09 00:00:00"},
    {"select korva.pkg.echo(dia) from korva.datas where id = 1", "d:2025-03-09 00:00:00"},
    {"select x from (select dia x from korva.datas where id = 1 union all select sysdate from dual) "
     "order by x",
     "d:2024-03-05 14:07:09 | d:2025-03-09 00:00:00"},
    // TO_CHAR gives text with every element of the date masks.
    {"select to_char(timestamp '2025-03-09 14:05:07', 'YYYY YYY YY Y RRRR RR') from dual",
     "'2025 025 25 5 2025 25'"},
    {"select to_char(timestamp '2025-03-09 14:05:07', 'MM DD DDD') from dual", "'03 09 068'"},
    {"select to_char(timestamp '2025-03-09 14:05:07', 'HH24 HH12 HH MI SS SSSSS') from dual",
     "'14 02 02 05 07 50707'"},
    {"select to_char(timestamp '2025-03-09 14:05:07', 'AM A.M. pm p.m.') from dual", "'PM P.M. pm p.m.'"},
    {"select to_char(timestamp '2025-03-09 04:05:07', 'HH:MI PM') from dual", "'04:05 AM'"},
    {"select to_char(timestamp '2025-03-09 04:05:07', 'FMDD/MM/YYYY HH24:MI') from dual", "'9/3/2025 4:5'"},
    {"select to_char(timestamp '2025-03-09 04:05:07', 'FXDD-MM-YYYY \"às\" HH24\"h\"') from dual",
     "'09-03-2025 às 04h'"},
    {"select to_char(date '2025-03-09') from dual", "'09/03/25'"},
    // TO_CHAR of numbers, with its masks.
    {"select to_char(1234.5, '9G999D99') from dual", "' 1,234.50'"},
    {"select to_char(-7, '000') from dual", "'-007'"},
    {"select to_char(12.3, 'FM99.999') from dual", "'12.3'"},
    // DUAL: one row, one column DUMMY holding 'X'.
    {"select dummy from dual", "'X'"},
    {"select * from dual", "'X'"},
    {"select d.dummy || '!' from dual d", "'X!'"},
    {"select count(*) from dual", "i:1"},
    {"select count(*) from dual where dummy = 'X'", "i:1"},
    {"select (select dual.dummy from dual) from dual", "'X'"},
    // A sub-select's columns by the names Oracle gives them: the column, or the text of the expression,
    // also past the server's 63 bytes.
    {"select d.dummy from (select t.dummy from dual t) d", "'X'"},
    {"select d.\"NVL(NULL,1)\" from (select nvl(null, 1) from dual) d", "i:1"},
    {"select d.\"'ABCDEFGHIJKLMNOPQRSTUVWXYZ'||'ABCDEFGHIJKLMNOPQRSTUVWXYZ'||'ÇÃO'\" from (select "
     "'abcdefghijklmnopqrstuvwxyz' || 'abcdefghijklmnopqrstuvwxyz' || 'ção' from dual) d",
     "'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzção'"},
    {"select d.a234567890123456789012345678901234567890123456789012345678901234567890 from (select 5 "
     "a234567890123456789012345678901234567890123456789012345678901234567890 from dual) d",
     "i:5"},
    {"select \"Misto\" || x from (select 'a' \"Misto\", 'b' x from dual)", "'ab'"},
    // RR: a two-digit year of 50 to 99 is of the last century while the current year ends in 00 to 49.
    {"select to_date('09/03/55', 'DD/MM/RR') from dual", "d:1955-03-09 00:00:00"},
    {"select to_date('09/03/69', 'DD/MM/RR') from dual", "d:1969-03-09 00:00:00"},
    {"select to_date('09/03/49', 'DD/MM/RR') from dual", "d:2049-03-09 00:00:00"},
};

// Statements with one text parameter, :T: Oracle converts the text to a number where it meets one.
struct TextCase {
    const char* oracle;
    const char* text; // bound as text; "" is NULL, as Oracle keeps no empty text
    const char* expected;
};

inline constexpr TextCase kWithText[] = {
    {"select count(*) from korva.datas where id = :t", "1", "i:1"},
    {"select count(*) from korva.datas where id in (:t, 3)", "1", "i:2"},
    {"select count(*) from korva.datas where id > :t", "2.5", "i:2"},
    {"select id from korva.datas where texto = :t", "2025-03-09", "i:1"},
    {"select id from korva.datas where texto like :t || '%' order by id", "2025", "i:1 | i:2"},
    {"select :t from dual", "abc", "'abc'"},
    {"select :t || '!' from dual", "2", "'2!'"},
    {"select 1 + :t from dual", "2", "i:3"},
    {"select nvl(:t, 'y') from dual", "", "'y'"},
    {"select count(*) from dual where :t is null", "", "i:1"},
    {"select decode(:t, 'a', 1, 2) from dual", "a", "i:1"},
};

inline constexpr Case kErrors[] = {
    {"select 1/0 from dual", "ORA-01476"},
    {"select 'x' + 1 from dual", "ORA-01722"},
    {"select sysdate + sysdate from dual", "ORA-00975"},
    {"select 1 - sysdate from dual", "ORA-00932"},
    {"select to_date('32/01/2024', 'DD/MM/YYYY') from dual", "ORA-01847"},
    {"select to_date('01/13/2024', 'DD/MM/YYYY') from dual", "ORA-01843"},
    {"select to_date('01/01/2024 x', 'DD/MM/YYYY') from dual", "ORA-01830"},
    {"select to_date('ab/01/2024', 'DD/MM/YYYY') from dual", "ORA-01858"},
    {"select to_char(sysdate, 'DD MON') from dual", "ORA-01821"},
    {"select to_char(1, '99X') from dual", "ORA-01481"},
    {"select substr('abc', 'x') from dual", "ORA-01722"},
    {"select instr('abc', 'b', 1, 0) from dual", "ORA-01428"},
    {"select korva.pkg.fail(1) from dual", "ORA-20001"},
    {"select date '2024-02-30' from dual", "ORA-01861"},
    {"select timestamp '2024-01-01 24:00:00' from dual", "ORA-01861"},
    {"select texto + 1 from korva.datas where id = 1", "ORA-01722"},
    {"select add_months(texto, 1) from korva.datas where id = 1", "ORA-00932"},
};

// Writing into a DATE column: Oracle reads a text by the session's date format (here DD/MM/RR) or fails,
// refuses a number, and a failing statement or block leaves every row as it was. `stored` is DIA of rows
// 1, 2 and 9 afterwards; before, 1 and 2 hold 2025-03-09 and 2025-03-10 10:20:30 and 9 is not there.
struct WriteCase {
    const char* oracle;
    const char* text;    // bound as :T when not null
    const char* outcome; // "ok", or the start of the error
    const char* stored;
};

#define SEMANTICS_ROWS_1_2 "d:2025-03-09 00:00:00 | d:2025-03-10 10:20:30"

inline constexpr WriteCase kDateWrites[] = {
    {"insert into korva.datas (id, dia) values (9, '09/03/2025')", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-09 00:00:00"},
    {"insert into korva.datas (id, dia) values (9, '09/03/25')", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-09 00:00:00"},
    {"insert into korva.datas (id, dia) values (9, '9/3/99')", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:1999-03-09 00:00:00"},
    {"insert into korva.datas (id, dia) values (9, '2025-03-09')", nullptr, "ORA-01843", SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, '2025-03-09 00:00:00')", nullptr, "ORA-01843",
     SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, '32/01/2024')", nullptr, "ORA-01847", SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, '09/13/2025')", nullptr, "ORA-01843", SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, 'amanhã')", nullptr, "ORA-01858", SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, '09/03/2025 10:20')", nullptr, "ORA-01830",
     SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, 45725)", nullptr, "ORA-00932", SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, 1.5)", nullptr, "ORA-00932", SEMANTICS_ROWS_1_2},
    {"insert into korva.datas values (9, 'x', '10/03/2025')", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-10 00:00:00"},
    {"insert into korva.datas (id, dia) select 9, '09/03/2025' from dual", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-09 00:00:00"},
    {"insert into korva.datas (id, dia) values (9, :t)", "09/03/2025", "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-09 00:00:00"},
    {"insert into korva.datas (id, dia) values (9, :t)", "2025-03-09 10:20:30", "ORA-01843",
     SEMANTICS_ROWS_1_2},
    {"insert into korva.datas (id, dia) values (9, :t)", "", "ok", SEMANTICS_ROWS_1_2 " | null"},
    // What is a date already goes in as it is.
    {"insert into korva.datas (id, dia) values (9, date '2025-03-09')", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-09 00:00:00"},
    {"insert into korva.datas (id, dia) values (9, to_date('09/03/2025 10:20', 'DD/MM/YYYY HH24:MI'))",
     nullptr, "ok", SEMANTICS_ROWS_1_2 " | d:2025-03-09 10:20:00"},
    {"insert into korva.datas (id, dia) values (9, null)", nullptr, "ok", SEMANTICS_ROWS_1_2 " | null"},
    {"update korva.datas set dia = dia + 1 where id = 1", nullptr, "ok",
     "d:2025-03-10 00:00:00 | d:2025-03-10 10:20:30"},
    {"update korva.datas set dia = '10/03/2025' where id = 1", nullptr, "ok",
     "d:2025-03-10 00:00:00 | d:2025-03-10 10:20:30"},
    {"update korva.datas set dia = :t where id = 2", "11/03/25", "ok",
     "d:2025-03-09 00:00:00 | d:2025-03-11 00:00:00"},
    {"update korva.datas set dia = 'x' where id = 1", nullptr, "ORA-01858", SEMANTICS_ROWS_1_2},
    {"update korva.datas set dia = texto where id = 1", nullptr, "ORA-01843", SEMANTICS_ROWS_1_2},
    {"update korva.datas set texto = 'y', dia = 7 where id = 1", nullptr, "ORA-00932", SEMANTICS_ROWS_1_2},
    // The second row's text is no date: the first row's change goes too.
    {"update korva.datas set dia = decode(id, 1, '11/03/2025', 'x') where id in (1, 2)", nullptr, "ORA-01858",
     SEMANTICS_ROWS_1_2},
    {"begin insert into korva.datas (id, dia) values (9, '09/03/2025'); end;", nullptr, "ok",
     SEMANTICS_ROWS_1_2 " | d:2025-03-09 00:00:00"},
    {"begin update korva.datas set dia = sysdate where id = 1; insert into korva.datas (id, dia) values (9, "
     "'x'); end;",
     nullptr, "ORA-01858", SEMANTICS_ROWS_1_2},
};

#undef SEMANTICS_ROWS_1_2

} // namespace semantics
