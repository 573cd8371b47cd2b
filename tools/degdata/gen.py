#!/usr/bin/env python3
"""Writes the degree data of the sample data folder from the tables beside this script.

    python3 tools/degdata/gen.py [DATA_DIR]

DATA_DIR defaults to data/tavrino25_26 of the source tree. Output is Latin-1 text with
CR LF line ends, byte for byte the same on every run (all choices come from a fixed seed).
"""
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import counsel  # noqa: E402
import degrees  # noqa: E402
import focus  # noqa: E402
import fp  # noqa: E402
import geo  # noqa: E402
import gm  # noqa: E402
import pdfmini  # noqa: E402
import plan  # noqa: E402
import people  # noqa: E402
import statements  # noqa: E402
import teaching  # noqa: E402
import texts  # noqa: E402
import towns  # noqa: E402
from translate import LABELS, tr  # noqa: E402
import voc  # noqa: E402

LANGS = ["cas", "val", "gal", "eus"]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "tavrino25_26")


def pad(s, n):
    return s[:n].ljust(n)


def fixed(s, n):
    """A name in a fixed field of n characters: written whole, with at least one blank after
    it so that it never runs into the next field."""
    assert len(s) < n, (s, n)
    return s.ljust(n)


def utf8_len(s):
    return len(s.encode("utf-8"))


def write(rel, lines):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("latin-1")
    with open(path, "wb") as f:
        f.write(data)


# Files whose lines the list loaders keep in 60 bytes: a longer line would lose its end.
LIST_60 = {"carreran", "carreranb", "carrenue", "otros", "asignaot", "fp", "fp2", "fpba", "reqfp",
           "asignafp", "asignagm", "asignaba", "activida", "familias", "materiasp", "itinerar",
           "certifica", "cualidad", "interes", "profesio"}


def write_lang(name, per_lang):
    counts = {len(per_lang[lang]) for lang in LANGS}
    assert len(counts) == 1, (name, counts)
    if name in LIST_60:
        for lang in LANGS:
            for line in per_lang[lang]:
                assert utf8_len(line) <= 60, (name, lang, line)
    for lang in LANGS:
        write(os.path.join(lang, name), per_lang[lang])


def fold(text, width):
    """Words of text in lines of at most width bytes of UTF-8 (the lists keep 60 bytes)."""
    out, line = [], ""
    for word in text.split():
        if line and utf8_len(line) + 1 + utf8_len(word) > width:
            out.append(line)
            line = word
        else:
            line = (line + " " + word) if line else word
    if line:
        out.append(line)
    return out


def fold_lines(lines, width=60):
    """Lines that do not fit width bytes go on in a line indented two blanks."""
    out = []
    for line in lines:
        if utf8_len(line) <= width:
            out.append(line)
        else:
            parts = fold(line, width - 2)
            out += [parts[0]] + ["  " + x for x in parts[1:]]
    return out


rng = random.Random(2526)

# ---------------------------------------------------------------------------------------
# Regions, provinces, universities.

first_entry = {}
for i, (region, _name, _towns) in enumerate(geo.AREAS, start=1):
    first_entry.setdefault(region, i)
assert len(geo.AREAS) == len(geo.PROVINCE_CODES) == 64
assert sorted(first_entry) == list(range(1, 20))
assert [first_entry[r] for r in range(1, 20)] == sorted(first_entry.values())
for i in range(1, 65):  # entries of a region are consecutive
    assert geo.AREAS[i - 1][0] == max(r for r, f in first_entry.items() if f <= i)

comunida = [f"{first_entry[r]:02d}{name}" for r, (name, _w) in enumerate(geo.REGIONS, start=1)]
comunida += [f"{region:02d}{name}" for region, name, _t in geo.AREAS]
write("comunida", comunida)
write("comuint", [pad(name, 14) + web for name, web in geo.REGIONS])

lugar = []  # (region, name, web, public, centres file or None)
plain = list(geo.UNIVERSITIES)
for n in range(1, len(plain) + len(geo.SPECIAL_UNIVERSITIES) + 1):
    if n in geo.SPECIAL_UNIVERSITIES:
        region, name, web, centres = geo.SPECIAL_UNIVERSITIES[n]
        lugar.append((region, name, web, True, centres))
    else:
        region, name, web, public = plain.pop(0)
        lugar.append((region, name, web, public, None))
for region, name, web, _p, _c in lugar:
    assert len(name) <= 35 and len(web) <= 60 and 1 <= region <= 19
write("lugar", [f"{r:02d}" + fixed(n, 35) + w for r, n, w, _p, _c in lugar])
UNIV = len(lugar)

ONLINE = {"uned.es", "uoc.edu", "unir.net", "udima.es", "universidadviu.com", "ui1.es"}
SPECIAL_LINES = set(geo.SPECIAL_UNIVERSITIES)


def univ_kind(u):
    region, name, web, public, centres = lugar[u - 1]
    if centres:
        return "special"
    if web in ONLINE:
        return "online"
    if "(" in name:
        return "campus"
    if web in ("uimp.es", "sandamaso.es"):
        return "special"
    return "public" if public else "private"


# ---------------------------------------------------------------------------------------
# Subjects, sub-areas, professions, activities, itineraries, families.

write_lang("materiasp", {lang: [s[i] for s in degrees.SUBJECTS] for i, lang in enumerate(LANGS)})
assert len(degrees.SUBJECTS) <= 30

sub_index = {s[0]: i for i, s in enumerate(degrees.SUBAREAS, start=1)}
write_lang("carreranb", {lang: [s[5 + i] for s in degrees.SUBAREAS] for i, lang in enumerate(LANGS)})

prof_index = {p[0]: i for i, p in enumerate(people.PROFESSIONS, start=1)}
assert len(people.ACTIVITIES) == 30 and len(people.PROFESSIONS) <= 250


def act_code(a):
    return f"AC{a:02d}" if a else "    "


write_lang("activida", {lang: [act_code(a) + " " + names[i]
                               for a, names in enumerate(people.ACTIVITIES, start=1)]
                        for i, lang in enumerate(LANGS)})

# Short statements of "fracortas": four per activity (activity a: 4a-3 .. 4a).
profesio = {lang: [] for lang in LANGS}
for k, (key, a1, a2, *names) in enumerate(people.PROFESSIONS):
    st1 = 4 * (a1 - 1) + 1 + k % 4
    st2 = 4 * (a2 - 1) + 1 + (k + 1) % 4 if a2 else 0
    for i, lang in enumerate(LANGS):
        assert len(names[i]) < 40, names[i]
        st2_text = f"{st2:3d}" if st2 else "   "
        profesio[lang].append(act_code(a1) + " " + act_code(a2) + " " + pad(names[i], 40)
                              + f"{st1:3d}" + st2_text)
write_lang("profesio", profesio)

# The professions questionnaire: "fracortas" (code of the statement's activity, a second
# activity or four blanks, the statement from character 11) and "fralargas" (the statement
# in 115 characters, then the codes of the activities it names, four characters each).
assert len(statements.SHORT) == 4 * len(people.ACTIVITIES) <= 120
assert len(statements.LONG) <= 20
for i, lang in enumerate(LANGS):
    for a2, *names in statements.SHORT:
        assert len(names[i]) <= 60, names[i]
    for codes, *names in statements.LONG:
        assert len(names[i]) <= 115 and 1 <= len(codes) <= 4, names[i]
write_lang("fracortas", {lang: [act_code(k // 4 + 1) + " " + act_code(a2) + " " + names[i]
                                for k, (a2, *names) in enumerate(statements.SHORT)]
                         for i, lang in enumerate(LANGS)})
write_lang("fralargas", {lang: [pad(names[i], 115) + "".join(act_code(c) for c in codes)
                                for codes, *names in statements.LONG]
                         for i, lang in enumerate(LANGS)})

for lang in LANGS:  # the itineraries window pads and cuts them to 54 characters
    lines = texts.ITINERARIES[lang]
    assert len(lines) == 59 and all(len(line) <= 54 for line in lines), lang
    assert all(len(line.encode("utf-8")) <= 35 for line in lines[20:27]), lang
    # The ranking heading is shown eight blanks in, in a result line of 60 characters; the
    # alternative advice joins two of lines 22-27 with " o " after "o también" and six blanks.
    assert 8 + len(lines[29]) <= 60, lang
    assert len(lines[26]) + 3 + len(lines[25]) <= 44, lang
    assert len(lines[23]) + 3 + len(lines[22]) <= 44, lang
write_lang("itinerar", texts.ITINERARIES)

familias = {lang: [] for lang in LANGS}
FAMILY_CODES = "123456789ABCDEFGHIJKLMNOPQ"
for i, lang in enumerate(LANGS):
    fam = [FAMILY_CODES[f] + names[i] for f, names in enumerate(fp.FAMILIES)]
    groups = [f"{a:02d}{b:02d}{c:02d}" + names[i] for (a, b, c), names in fp.GROUPS]
    title_groups = [f"{a:02d}{b:02d}{c:02d}" + names[i] for (a, b, c), names in fp.TITLE_GROUPS]
    familias[lang] = fam + ["", "", ""] + title_groups + [""] + groups
    assert len(familias[lang]) == 48
write_lang("familias", familias)

# Professional certificates: "certifica" (lines 1-9 the groups of families: up to eight
# family codes, the name from character 9; then per family a heading code + "-" + name and
# its certificates code + name) and "certificah" (lines 1-9 the requirements: code, text;
# then one detail line per line of "certifica" after the ninth: requirement codes in 1-3,
# hours in 4-6, the description from 8).
certifica = {lang: [] for lang in LANGS}
certificah = {lang: [] for lang in LANGS}
for i, lang in enumerate(LANGS):
    for families, names in voc.CERT_GROUPS:
        codes = "".join(FAMILY_CODES[f - 1] for f in families if f)
        certifica[lang].append(pad(codes, 8) + names[i])
    for code, texts_ in voc.CERT_REQUIREMENTS:
        assert len(texts_[i]) <= 28, texts_[i]
        certificah[lang].append(code + texts_[i])
    for f in range(1, 27):
        code = FAMILY_CODES[f - 1]
        certifica[lang].append(code + "-" + fp.FAMILIES[f - 1][i])
        certificah[lang].append(" " * 7 + "-" + fp.FAMILIES[f - 1][i])
        for name, level, hours, what in voc.C[f]:
            certifica[lang].append(code + tr(name, i))
            certificah[lang].append(pad(voc.LEVEL_CODES[level], 3) + f"{hours:3d}" + " "
                                    + f"{LABELS['level'][i]} {level}. {tr(what, i)}.")
    assert all(len(x.encode("utf-8")) <= 60 for x in certifica[lang]), \
        [x for x in certifica[lang] if len(x.encode("utf-8")) > 60]
    assert all(len(x) <= 90 and len(x[7:]) <= 60 for x in certificah[lang][9:]), \
        [x for x in certificah[lang][9:] if len(x) > 90 or len(x[7:]) > 60]
    assert len(certifica[lang]) <= 255 and len(certificah[lang]) <= 250
    assert len(certifica[lang]) == len(certificah[lang])
    assert sorted(f for families, _ in voc.CERT_GROUPS for f in families) == list(range(1, 27))
    assert max(len(v) for v in voc.C.values()) <= 15
write_lang("certifica", certifica)
write_lang("certificah", certificah)

# Basic titles "fpba": heading n ("-" + name) is family n; the titles of a family follow it.
fpba = {lang: [] for lang in LANGS}
for i, lang in enumerate(LANGS):
    for f in range(1, 27):
        fpba[lang].append("-" + fp.FAMILIES[f - 1][i])
        fpba[lang] += [t if i == 0 else voc.B_TRANSLATED[t][i - 1] for t in voc.B[f]]
    assert all(len(x.encode("utf-8")) <= 60 for x in fpba[lang]), lang
    assert len(fpba[lang]) <= 255
assert len(voc.B[26]) == 1  # the last family is one line, whichever end a reader takes
write_lang("fpba", fpba)

# ---------------------------------------------------------------------------------------
# Degrees.

FAMILY_BY_NAME = {
    "Ciencias de la Actividad Física y del Deporte": 1, "Gestión Deportiva": 1,
    "Turismo": 11, "Gastronomía y Artes Culinarias": 11, "Dirección Hotelera": 11,
    "Ciencias Policiales": 22, "Gestión de la Seguridad Pública": 22,
    "Ciencias de la Seguridad": 22,
    "Seguridad y Control de Riesgos": 22, "Gestión Aeronáutica": 25,
    "Comunicación Audiovisual": 13, "Cine": 13, "Animación": 13,
    "Fotografía y Creación Audiovisual": 13, "Diseño Multimedia y Gráfico": 4,
    "Diseño de Moda": 24, "Ingeniería Textil": 24, "Ingeniería Química": 20, "Química": 20,
    "Ingeniería Eléctrica": 8, "Ingeniería Electrónica Industrial y Automática": 8,
    "Ingeniería Robótica": 8, "Ingeniería de la Energía": 9, "Ingeniería en Automoción": 25,
    "Ingeniería de Minas y Energía": 15, "Ingeniería de Recursos Energéticos": 9,
    "Ingeniería Ambiental": 22, "Ciencias Ambientales": 22,
    "Ciencias del Mar": 19, "Ingeniería Naval y Oceánica": 19, "Náutica y Transporte Marítimo": 19,
    "Ingeniería Marina": 19, "Ingeniería Marítima": 19, "Ingeniería Agroalimentaria": 14,
    "Enología": 14,
    "Ciencia y Tecnología de los Alimentos": 14,
    "Ingeniería de las Industrias Agrarias y Alimentarias": 14, "Diseño de Interiores": 18,
    "Marketing e Investigación de Mercados": 6, "Comercio": 6, "Negocios Internacionales": 6,
    "Veterinaria": 3, "Ciencia y Salud Animal": 3, "Psicología": 23,
    "Ciencias Culinarias y Gastronómicas": 11, "Marketing": 6, "Comercio Internacional": 6,
    "Marketing y Comunidades Digitales": 6, "Negocios y Marketing Internacionales": 6,
    "Arquitectura Naval": 19, "Medios Audiovisuales": 13, "Multimedia": 13,
    "Prevención y Seguridad Integral": 22, "Criminología y Seguridad": 22,
    "Ingeniería Electromecánica": 8, "Ingeniería de Sistemas Electrónicos": 8,
    "Ingeniería Alimentaria": 14, "Ingeniería de Tecnologías Ambientales": 22,
    "Ingeniería Agroambiental": 3, "Ingeniería del Medio Natural": 3,
    "Ingeniería Agroalimentaria y del Medio Rural": 3, "Edificación": 7,
    "Ingeniería Civil y Territorial": 7, "Ingeniería en Diseño Mecánico": 10,
    "Ingeniería Forestal: Industrias Forestales": 18, "Criminología y Políticas Públicas de Prevención": 22,
    "Ciencias del Deporte": 1, "Ingeniería en Propulsión y Servicios del Buque": 19,
    "Ingeniería Electrónica, Robótica y Mecatrónica": 8, "Desarrollo de Videojuegos": 16,
    "Arquitectura": 7, "Ingeniería Geomática": 7,
    "Ciencias Gastronómicas": 11, "Ingeniería del Automóvil": 25, "Ciencia y Tecnología de Edificación": 7,
    "Criminología": 22, "Ingeniería Biomédica": 8, "Ingeniería de la Salud": 8,
    "Ingeniería de Tecnologías Mineras": 15, "Ingeniería Geológica": 15, "Geología": 15,
    "Bioinformática": 16,
}

# Itineraries: 1 científico-tecnológico, 2 deportivo, 3 salud, 4 ingenierías, 5 económico,
# 6 jurídico, 7 educativo y social, 8 humanístico, 9 lenguas y comunicación, 10 ciencias
# sociales y humanidades, 11 artes plásticas y diseño, 12 música y artes escénicas,
# 13 imagen y artes aplicadas (titles only).
ITINERARY_BY_NAME = {
    "Artes Escénicas": (12, 0), "Música": (12, 0), "Historia y Ciencias de la Música": (12, 8),
    "Cine": (11, 12), "Fotografía y Creación Audiovisual": (11, 9), "Diseño de Moda": (11, 5),
    "Conservación y Restauración de Bienes Culturales": (11, 8), "Historia del Arte": (8, 11),
    "Fundamentos de la Arquitectura": (4, 11), "Diseño de Interiores": (11, 4),
    "Ciencias de la Actividad Física y del Deporte": (2, 3), "Gestión Deportiva": (2, 5),
    "Fisioterapia": (3, 2), "Ciencias Policiales": (6, 2),
    "Gestión de la Seguridad Pública": (6, 2), "Musicología": (12, 8),
    "Artes Visuales y Danza": (12, 11), "Diseño Integral y Gestión de la Imagen": (11, 5),
    "Diseño y Creación Digital": (11, 4), "Multimedia": (11, 4), "Medios Audiovisuales": (9, 11),
    "Ciencias Culinarias y Gastronómicas": (5, 1), "Ingeniería de la Salud": (4, 3),
    "Biomedicina Básica y Experimental": (3, 1), "Estudios de Arquitectura": (4, 11),
    "Artes y Diseño": (11, 0), "Conservación y Restauración del Patrimonio Cultural": (11, 8),
    "Ciencias del Deporte": (2, 3), "Arquitectura": (4, 11),
    "Diseño y Tecnologías Creativas": (11, 4), "Ciencias Gastronómicas": (5, 1),
}

DEGREES = []
for line in degrees.DEGREES.strip().splitlines():
    sub, cas, val, gal, eus, profs = line.split("|")
    DEGREES.append({"sub": sub, "names": [cas, val, gal, eus], "profs": profs.split(",")})
# The first degrees draw their universities, marks and notes from the main random stream,
# as they always did; the later ones are taught where their table says and draw the rest
# from a stream of their own, so that the files generated after them stay as they were.
FIRST_DEGREES = len(DEGREES)
for line in degrees.MORE_DEGREES.strip().splitlines():
    sub, cas, val, gal, eus, profs, at = line.split("|")
    DEGREES.append({"sub": sub, "names": [cas, val, gal, eus], "profs": profs.split(","),
                    "at": sorted(int(u) for u in at.split(","))})
NDEG = len(DEGREES)
assert len({deg["names"][0] for deg in DEGREES}) == NDEG
more_rng = random.Random(2627)
place_rng = random.Random(2531)


def stream(d):
    """The random stream that degree d draws from."""
    return place_rng if d <= FIRST_DEGREES else more_rng

assert 150 <= NDEG <= 350
for lang_i, lang in enumerate(LANGS):  # the universities view keeps 52 characters
    for d in DEGREES:
        assert len(d["names"][lang_i]) <= 52, d["names"][lang_i]
write_lang("carreran", {lang: [d["names"][i] for d in DEGREES] for i, lang in enumerate(LANGS)})


def degree_code(d):  # description code of degree d (1-based)
    return 100 + d


records = []
for d, deg in enumerate(DEGREES, start=1):
    s = degrees.SUBAREAS[sub_index[deg["sub"]] - 1]
    branch, (it1, it2), subj, family = s[1], s[2], s[3], s[4]
    family = FAMILY_BY_NAME.get(deg["names"][0], family)
    it1, it2 = ITINERARY_BY_NAME.get(deg["names"][0], (it1, it2))
    prof = [prof_index[k] for k in deg["profs"]][:4]
    prof += [0] * (4 - len(prof))
    rec = [branch, sub_index[deg["sub"]], it1, it2] + prof + [family, degree_code(d)] + list(subj)
    assert len(rec) == 14
    records.append(rec)
    deg["rec"] = rec
write("datgradosphp", [";".join(str(v) for v in rec) for rec in records])


def by_name(cas):
    for d, deg in enumerate(DEGREES, start=1):
        if deg["names"][0] == cas:
            return d
    raise KeyError(cas)


# How widely each degree is taught: the share of the universities that may teach it that do.
COMMON = {"Derecho": 0.85, "Administración y Dirección de Empresas": 0.9, "Psicología": 0.8,
          "Enfermería": 0.85, "Maestro en Educación Primaria": 0.85,
          "Maestro en Educación Infantil": 0.8, "Ingeniería Informática": 0.8,
          "Economía": 0.6, "Historia": 0.6, "Turismo": 0.55,
          "Fisioterapia": 0.6, "Biología": 0.5, "Matemáticas": 0.45,
          "Ciencias de la Actividad Física y del Deporte": 0.6, "Periodismo": 0.4,
          "Trabajo Social": 0.5, "Química": 0.45, "Estudios Ingleses": 0.5}
ONLY_IN = {"Filología Catalana": {4, 9, 16}, "Filología Gallega": {11},
           "Estudios Vascos": {15, 17}, "Ingeniería Naval y Oceánica": {11, 13, 14, 16},
           "Enología": {1, 9, 12, 16}, "Ingeniería de Sistemas de Defensa": {11, 14},
           "Ciencias Policiales": {8, 13}, "Paramedicina": {9, 13},
           "Ingeniería de Tecnologías Mineras": {1, 3, 8, 9, 13},
           "Nanociencia y Nanotecnología": {9}, "Biología Humana": {9},
           "Ingeniería en Vehículos Aeroespaciales": {9, 13},
           "Ingeniería Física": {9, 13, 16}, "Ingeniería Matemática": {9, 13, 16, 17},
           "Danza": {9, 13}, "Artes Digitales": {9, 13}, "Estudios Alemanes": {1, 8, 13},
           "Estudios Italianos": {1, 9, 13}, "Estudios Franceses": {1, 8, 9, 11, 13, 16},
           "Ingeniería Geológica": {3, 9, 13}, "Ingeniería de Recursos Energéticos": {1, 6, 8, 13},
           "Ingeniería Hortofrutícola y Jardinería": {9, 14}, "Análisis de Negocios": {9, 13},
           "Ingeniería de Sonido e Imagen": {9, 13, 16},
           "Ingeniería Electrónica de Telecomunicación": {9, 13, 16}}
# The sciences a polytechnic teaches besides engineering and architecture.
POLYTECHNIC_SCIENCES = {"Matemáticas", "Física", "Estadística", "Ciencia de Datos",
                        "Matemática Computacional", "Ingeniería Matemática", "Ingeniería Física",
                        "Biotecnología", "Bioinformática", "Ciencia y Tecnología de los Alimentos",
                        "Ciencias Ambientales", "Geología"}
univ_line = {name: u for u, (_r, name, _w, _p, _c) in enumerate(lugar, start=1)}
assert set(teaching.FIELDS) == {name for u, (_r, name, _w, _p, _c) in enumerate(lugar, start=1)
                                if univ_kind(u) != "special"}
assert all(name in univ_line for names in teaching.AT.values() for name in names)
assert all(name in univ_line for names in teaching.OFFER.values() for name in names)


def may_teach(u, deg):
    """Whether university u has the faculty or school that degree deg needs."""
    region, name, _w, _p, _c = lugar[u - 1]
    cas = deg["names"][0]
    field = teaching.DEGREE_FIELD.get(cas, teaching.SUB_FIELD[deg["sub"]])
    if univ_kind(u) == "special":
        return False
    if cas in teaching.AT:
        return name in teaching.AT[cas]
    if cas in ONLY_IN and region not in ONLY_IN[cas]:
        return False
    if cas in teaching.SEA and (region in teaching.INLAND_REGIONS or name in teaching.INLAND):
        return False
    if univ_kind(u) == "online" and field in teaching.DISTANCE_LIMITED \
            and cas not in teaching.DISTANCE_OK:
        return False
    if name in teaching.POLYTECHNIC:
        if cas in teaching.POLYTECHNIC_TOO:
            return True
        if field == "S" and cas not in POLYTECHNIC_SCIENCES:
            return False
    return field in teaching.FIELDS[name]


teach = {d: [] for d in range(1, NDEG + 1)}
for d, deg in enumerate(DEGREES, start=1):
    cas = deg["names"][0]
    if "at" in deg:
        assert all(may_teach(u, deg) for u in deg["at"]), cas
        teach[d] = deg["at"]
        continue
    if cas in teaching.OFFER:  # the universities known to teach it
        teach[d] = sorted(univ_line[name] for name in teaching.OFFER[cas])
        continue
    if cas in teaching.AT:  # the faculties of the degree, all of them
        teach[d] = sorted(univ_line[name] for name in teaching.AT[cas])
        continue
    base_p = COMMON.get(cas, 0.24 if deg["sub"] not in ("med", "arq") else 0.3)
    for u in range(1, UNIV + 1):
        if not may_teach(u, deg):
            continue
        p = {"public": base_p, "campus": base_p * 0.45, "private": base_p * 0.6,
             "online": base_p * 0.8}[univ_kind(u)]
        if place_rng.random() < p:
            teach[d].append(u)
    if not teach[d]:  # every degree is taught somewhere
        able = [u for u in range(1, UNIV + 1) if may_teach(u, deg)]
        public = [u for u in able if univ_kind(u) == "public"] or able
        assert public, cas
        teach[d] = sorted(place_rng.sample(public, min(2, len(public))))
    assert len(teach[d]) <= 125


def mark_range(cas):
    """Lowest and highest cut-off mark of a degree, in tenths."""
    if cas in teaching.MARK_RANGE:
        return teaching.MARK_RANGE[cas]
    return 50, 137 if cas in teaching.HIGH_DEMAND else 110


# Cut-off marks in tenths (10 = none): around the degree's usual level; public campuses a
# little lower; private universities often admit without a mark, otherwise lower than the
# public ones. A mark that would fall below 5.0 lands a little above it.
marks = {}
for d, deg in enumerate(DEGREES, start=1):
    r = stream(d)
    cas = deg["names"][0]
    low, high = mark_range(cas)
    high_demand = cas in teaching.HIGH_DEMAND
    base = teaching.DEGREE_MARK.get(cas, teaching.BASE_MARK[deg["sub"]])
    base += r.randint(-4, 4) if high_demand else r.randint(-8, 8)
    spread = 8 if high_demand else 14
    row = []
    for u in teach[d]:
        kind = univ_kind(u)
        if kind in ("private", "online"):
            if r.random() < 0.6:
                row.append(10)
                continue
            m = base - (r.randint(4, 14) if high_demand else r.randint(4, 24))
        else:
            m = base + r.randint(-spread, spread) - (8 if kind == "campus" else 0)
        if m < low:
            m = low + r.randint(0, 9)
        row.append(min(high, m))
    marks[d] = row

# The universities at a distance admit without a cut-off mark: they publish none. Their marks
# are drawn all the same (and dropped here), so that the other marks stay as they were.
published = {d: [10 if univ_kind(u) == "online" else m for u, m in zip(teach[d], marks[d])]
             for d in marks}

def short_name(name, width, must_fit=True):
    """The usual short form of a degree name that does not fit width characters."""
    for long, short in (("Ingeniería", "Ing."), ("Enginyeria", "Eng."), ("Enxeñaría", "Enx."),
                        ("Ingeniaritza", "Ing."), ("Ciencias", "CC."), ("Ciències", "CC."),
                        ("Administración", "Admón."), ("Administració", "Admó."),
                        ("Dirección", "Dir."), ("Direcció", "Dir."), ("Tecnologías", "Tecnol."),
                        ("Tecnología", "Tecnol."), ("Tecnologies", "Tecnol."),
                        ("Relaciones", "Rel."), ("Internacionales", "Int."),
                        ("Industrial", "Ind."), ("Operaciones", "Op."), ("Comercial", "Com."), ("Información", "Inf."),
                        ("Telecomunicación", "Telecom."), ("Comunicación", "Comunic."),
                        ("Conservación y Restauración", "Conserv. y Restaur."),
                        ("Bienes Culturales", "BB. CC."),
                        (" de la ", " "), (" de los ", " "), (" y del ", " y "), (" de las ", " "),
                        ("Industrias", "Ind."), ("Alimentarias", "Alim."),
                        ("Lengua de Signos Española", "LSE"),
                        ("Estudios de Asia y África", "Asia y África"),
                        ("Políticas Públicas", "Pol. Púb."),
                        ("Informática de Servicios y Aplicaciones", "Inform. de Servicios y Aplic."),
                        ("del Patrimonio Cultural", "del Patrimonio"), ("Electrónica", "Electr."),
                        ("Servicios del Buque", "Serv. del Buque")):
        if len(name) <= width:
            break
        name = name.replace(long, short)
    assert len(name) <= width or not must_fit, name
    return name


# Notes of "carrenue": other names of a degree at some universities.
NOTE_KINDS = [
    ("(nueva implantación)", "(nova implantació)", "(nova implantación)", "(ezarpen berria)"),
    ("(en inglés)", "(en anglés)", "(en inglés)", "(ingelesez)"),
    ("(semipresencial)", "(semipresencial)", "(semipresencial)", "(erdi-presentziala)"),
    ("(modalidad dual)", "(modalitat dual)", "(modalidade dual)", "(modalitate duala)"),
]
# Each kind of note only on the degrees that are offered that way (new degrees of recent
# years, degrees taught in English, blended or in the dual mode), and in English, blended or
# dual only at a university with a campus.
NOTE_FIT = [
    {"Inteligencia Artificial", "Ingeniería de Datos e Inteligencia Artificial", "Ciencia de Datos",
     "Ingeniería de la Ciberseguridad", "Bioinformática", "Ingeniería Robótica", "Paramedicina",
     "Ciencia de Datos Aplicada", "Ciencia e Ingeniería de Datos"},
    {"Administración y Dirección de Empresas", "Economía", "Negocios Internacionales",
     "Relaciones Internacionales", "Turismo", "Ingeniería Informática", "Ingeniería Aeroespacial",
     "Marketing e Investigación de Mercados", "Ingeniería Biomédica", "Finanzas y Contabilidad"},
    {"Derecho", "Trabajo Social", "Educación Social", "Relaciones Laborales y Recursos Humanos",
     "Criminología", "Maestro en Educación Primaria", "Maestro en Educación Infantil",
     "Gestión y Administración Pública"},
    {"Ingeniería Mecánica", "Ingeniería Electrónica Industrial y Automática",
     "Ingeniería de Organización Industrial", "Ingeniería Informática",
     "Administración y Dirección de Empresas"},
]
assert all(cas in {deg["names"][0] for deg in DEGREES} for fit in NOTE_FIT for cas in fit)
notes = {lang: [] for lang in LANGS}
note_of = {d: [0] * len(teach[d]) for d in teach}
for d, deg in enumerate(DEGREES, start=1):
    kinds = [k for k, fit in enumerate(NOTE_FIT) if deg["names"][0] in fit]
    if not kinds:
        continue
    # a note is written whole: a name and note that do not fit 52 characters are left out
    kinds = [kind for kind in kinds
             if all(len(short_name(deg["names"][i], 51 - len(NOTE_KINDS[kind][i]), False)) + 1
                    + len(NOTE_KINDS[kind][i]) <= 52 for i in range(4))]
    for kind in kinds:
        for i, lang in enumerate(LANGS):
            suffix = NOTE_KINDS[kind][i]
            # the universities view keeps 52 characters of a name or note
            notes[lang].append(short_name(deg["names"][i], 51 - len(suffix)) + " " + suffix)
        n = len(notes["cas"])
        free = [j for j in range(len(teach[d])) if not note_of[d][j]
                and (kind == 0 or univ_kind(teach[d][j]) != "online")]
        share = 4 if kind == 0 else 6
        for j in stream(d).sample(free, min(len(free), max(1, len(teach[d]) // share))):
            note_of[d][j] = n
write_lang("carrenue", notes)
assert len(notes["cas"]) <= 255

datcarn = [";".join(str(v) for v in [len(teach[d])] + teach[d]) for d in range(1, NDEG + 1)]
datcarn += [";".join(str(v) for v in [len(published[d])] + published[d]) for d in range(1, NDEG + 1)]
datcarn += [";".join(str(v) for v in [len(note_of[d])] + note_of[d]) for d in range(1, NDEG + 1)]
write("datcarnphp", datcarn)

# Double degrees: pairs that Spanish universities commonly combine.
PAIRS = [
    ("Derecho", "Administración y Dirección de Empresas"),
    ("Derecho", "Ciencias Políticas y de la Administración"),
    ("Derecho", "Criminología"), ("Derecho", "Relaciones Internacionales"),
    ("Administración y Dirección de Empresas", "Economía"),
    ("Administración y Dirección de Empresas", "Turismo"),
    ("Administración y Dirección de Empresas", "Marketing e Investigación de Mercados"),
    ("Administración y Dirección de Empresas", "Ingeniería Informática"),
    ("Matemáticas", "Física"), ("Matemáticas", "Ingeniería Informática"),
    ("Maestro en Educación Infantil", "Maestro en Educación Primaria"),
    ("Periodismo", "Comunicación Audiovisual"),
    ("Publicidad y Relaciones Públicas", "Comunicación Audiovisual"),
    ("Enfermería", "Fisioterapia"), ("Farmacia", "Nutrición Humana y Dietética"),
    ("Estudios Ingleses", "Traducción e Interpretación"), ("Historia", "Historia del Arte"),
    ("Ingeniería Eléctrica", "Ingeniería Electrónica Industrial y Automática"),
    ("Ingeniería Mecánica", "Ingeniería Eléctrica"),
    ("Ingeniería en Tecnologías Industriales", "Administración y Dirección de Empresas"),
    ("Ingeniería Informática", "Ingeniería del Software"),
    ("Ciencias de la Actividad Física y del Deporte", "Fisioterapia"),
    ("Biología", "Ciencias Ambientales"), ("Química", "Ingeniería Química"),
    ("Derecho", "Economía"), ("Periodismo", "Relaciones Internacionales"),
    ("Ingeniería Mecánica", "Ingeniería Mecatrónica"),
    ("Ingeniería Informática", "Ingeniería Telemática"),
    ("Turismo", "Gestión Comercial y Marketing"), ("Física", "Ingeniería Física"),
]
FIRST_PAIRS = len(PAIRS)  # the pairs after these draw from the later degrees' stream
PAIRS += [
    ("Marketing", "Administración y Dirección de Empresas"),
    ("Derecho", "Estudios Internacionales"),
    ("Ingeniería Informática del Software", "Matemáticas"),
    ("Ciencia Política y Gestión Pública", "Sociología"),
    ("Derecho", "Periodismo"), ("Educación Social", "Trabajo Social"),
    ("Maestro en Educación Primaria", "Ciencias de la Actividad Física y del Deporte"),
    ("Farmacia", "Biotecnología"), ("Física", "Química"), ("Matemáticas", "Economía"),
    ("Ingeniería Mecánica", "Ingeniería Electrónica Industrial y Automática"),
    ("Derecho", "Criminología y Seguridad"),
]
doubles = {u: [] for u in range(1, UNIV + 1)}
for u in range(1, UNIV + 1):
    if univ_kind(u) == "special":
        continue
    for k, (a, b) in enumerate(PAIRS):
        da, db = by_name(a), by_name(b)
        r = place_rng if k < FIRST_PAIRS else more_rng
        if u in teach[da] and u in teach[db] and r.random() < 0.5:
            ma = marks[da][teach[da].index(u)]
            mb = marks[db][teach[db].index(u)]
            m = max(ma, mb)
            mark = "    " if m == 10 else f"{min(139, m + r.randint(5, 20)):3d}"
            if mark.strip():
                mark = (mark[:2] + "," + mark[2]).rjust(4)
            if univ_kind(u) == "online":
                mark = "    "
            doubles[u].append((da, db, mark))
dobles = []
for u in range(1, UNIV + 1):
    region, name, _w, _p, _c = lugar[u - 1]
    dobles.append(f"{region:02d}" + fixed(name, 35))
    assert len(doubles[u]) <= 50
    for da, db, mark in doubles[u]:
        dobles.append("DD  " + f"{degree_code(da):3d}{degree_code(db):3d}" + mark
                      + "  " + DEGREES[da - 1]["names"][0] + " + "
                      + DEGREES[db - 1]["names"][0])
write("dobles", dobles)
assert UNIV <= 200

# ---------------------------------------------------------------------------------------
# Higher vocational titles: "fp", "reqfp", "asignafp", "datfpsphp".

for r in fp.REQUIREMENTS:
    assert all(len(x) <= 55 for x in r), r
write_lang("reqfp", {lang: [r[i] for r in fp.REQUIREMENTS] for i, lang in enumerate(LANGS)})
STANDARD_REQ = [1, 2, 3, 6, 7, 9, 10, 11, 12, 14, 15, 16]
COURSE_REQ = [1, 26, 25, 11, 27]
SPORT_REQ = [1, 2, 24, 30, 23, 28, 14, 15]

fp_lines = {lang: [] for lang in LANGS}
title_rows = []  # one per line of "fp": (kind, family, title tuple or None, requirements)


def add_title_line(t, family, reqs):
    for i, lang in enumerate(LANGS):
        fp_lines[lang].append(t[i])
    title_rows.append(("title", family, t, reqs))


for f in range(1, 27):
    for i, lang in enumerate(LANGS):
        fp_lines[lang].append("-" + fp.FAMILIES[f - 1][i])
    title_rows.append(("heading", f, None, []))
    for t in fp.T[f]:
        add_title_line(t, f, STANDARD_REQ + [t[6]])
for mark, heading, family, titles in fp.DIVISIONS:
    for i, lang in enumerate(LANGS):
        fp_lines[lang].append("-" + mark + heading[i])
    title_rows.append(("heading", family, None, []))
    for t in titles:
        if mark == "!":
            reqs = COURSE_REQ
        elif family == 1:
            reqs = SPORT_REQ
        else:
            reqs = [1, 2, 6, 7, 9, 10, t[6], 14, 15]
        # A specialisation course belongs to the family of the titles it follows on from.
        add_title_line(t, t[8] if len(t) > 8 else family, reqs)
write_lang("fp", fp_lines)
NFP = len(title_rows)
assert NFP <= 200



def title_itinerary(it, family):
    """Itineraries of a title: the table in fp.py names 2 for artistic, 11 for sports, 12 for
    trades and 13 for services; artistic titles of image families go to 13 (image and
    applied arts), the others to 11; sports to 2; trades to 4; services to 7 or 5."""
    if it == 2:
        return 13 if family in (4, 12, 13, 18, 24) else 11
    if it == 11:
        return 2
    if it == 12:
        return 4
    if it == 13:
        return 13 if family == 12 else 7 if family in (21, 23) else 5
    return it


def title_block(t, i, level, arts, profs, family, mods):
    """The subject block of vocational title t in language i: its "*" line, then up to five
    summary lines (level, hours, jobs of the professions profs and, where it fits, the
    family), the modules heading and the modules (the common ones too unless arts), padded to
    25 lines."""
    summary = [LABELS[level][i], LABELS["hours_arts" if arts else "hours"][i]]
    summary += fold(LABELS["jobs"][i] + ", ".join(p[3 + i] for p in profs) + ".", 60)
    # Line 5 is never blank, so that the modules heading below it stands out.
    if t[0] in fp.ARTS_FAMILIES:
        family_lines = fold(LABELS["arts_family"][i] + fp.ARTS_FAMILIES[t[0]][i] + ".", 60)
    else:
        family_lines = fold(LABELS["family"][i] + fp.FAMILIES[family - 1][i] + ".", 60)
    if len(summary) + len(family_lines) <= 5:
        summary += family_lines
    assert len(summary) <= 5, summary
    summary = (summary + [""] * 5)[:5]
    if not arts:
        mods = mods + fp.COMMON_MODULES
    block = summary + [LABELS["modules"][i]] + fold_lines([tr(m, i) for m in mods])
    assert len(block) <= 25, (LANGS[i], t[0])
    return ["*" + t[0]] + block + [""] * (25 - len(block))


# One subject block per line of "fp" (headings included): a heading line and 25 lines.
asigna = {lang: [] for lang in LANGS}
datfps = []
arts_and_sports = sum((d[3] for d in fp.DIVISIONS), [])
courses = sum((d[3] for d in fp.DIVISIONS if d[0] == "!"), [])
for n, (kind, family, t, reqs) in enumerate(title_rows, start=1):
    blocks = {}
    if kind == "heading":
        rec = [0] * 24  # a heading belongs to no family, so the catalogue does not list it
        for lang in LANGS:
            blocks[lang] = ["*" + fp_lines["cas"][n - 1]] + [""] * 25
    else:
        profs = [people.PROFESSIONS[prof_index[k] - 1] for k in t[4].split(",")]
        assert not set(t[4].split(",")) & people.DEGREE_LEVEL, t[0]  # jobs of a technician
        for i, lang in enumerate(LANGS):
            # A specialisation course after a higher title leads to a Máster de FP.
            level = "course" if t in courses else "higher"
            blocks[lang] = title_block(t, i, level, t in arts_and_sports, profs, family,
                                       t[7].split(";"))
        reqs = (reqs + [0] * 13)[:13]
        prof_nums = ([prof_index[k] for k in t[4].split(",")] + [0] * 6)[:6]
        its = []
        for it in t[5]:
            it = title_itinerary(it, family)
            if it not in its:
                its.append(it)
        its = (its + [0, 0, 0, 0])[:4]
        rec = its + reqs + prof_nums + [family]
    assert len(rec) == 24
    datfps.append(";".join(str(v) for v in rec))
    for lang in LANGS:
        asigna[lang].extend(blocks[lang])
write_lang("asignafp", asigna)
write("datfpsphp", datfps)

# ---------------------------------------------------------------------------------------
# Other studies and their subjects.

otros = {lang: [o[i] for o in texts.OTHER_STUDIES] for i, lang in enumerate(LANGS)}
write_lang("otros", otros)
asignaot = {lang: [] for lang in LANGS}
for o in texts.OTHER_STUDIES:
    subjects = [s for s in o[4].split(";")] if o[4] else []
    for i, lang in enumerate(LANGS):
        block = ([tr(s, i) for s in subjects] + [""] * 50)[:50]
        asignaot[lang].append("*" + o[0].strip())
        asignaot[lang].extend(block)
write_lang("asignaot", asignaot)
assert len(texts.OTHER_STUDIES) <= 50

# ---------------------------------------------------------------------------------------
# Centre lists "lu1".."lu4" and the higher titles taught at each centre.

# Character 45 of a centre line is the key of its sub-area on the regional sub-maps (Madrid,
# list 2: the second character of its "comarcasm" code; Cataluña, list 4: of its "comarcas"
# code): towns.py gives it for each town of those areas.
assert set(towns.TOWNS) == {area for _r, area, _t in geo.AREAS} == set(towns.POPULATION)
CENTRE_WORDS = ["La Vega", "Los Olivos", "El Mirador", "Las Acacias", "Río Verde", "Politécnico",
                "Tecnológico", "La Costa", "La Sierra", "El Valle", "Puerta Nueva", "Los Pinos",
                "La Ribera", "El Castillo", "Las Encinas", "Mar Azul", "La Llanura", "El Puerto",
                "Los Almendros", "La Fuente", "El Roble", "Las Viñas", "La Alameda", "El Parque",
                "La Atalaya", "El Pinar", "Los Sauces", "La Estación", "El Molino", "Las Lomas",
                "La Cañada", "El Prado", "Los Robles", "La Muralla", "El Palomar", "La Dehesa"]
CIFP_FIELDS = ["Hostelería", "Sanidad", "Industrial", "Informática", "Agrario", "Marítimo",
               "Construcción", "Imagen y Sonido", "Automoción", "Servicios"]
# The families a CIFP named after a field teaches (at least one title of them, at some level).
CIFP_FAMILIES = {"Hostelería": {11}, "Sanidad": {21}, "Industrial": {8, 10, 17},
                 "Informática": {16}, "Agrario": {3}, "Marítimo": {19}, "Construcción": {7},
                 "Imagen y Sonido": {13}, "Automoción": {25}, "Servicios": {23}}
# A field that only some towns can teach: the sea titles need a port. The big fishing and
# merchant ports have a maritime CIFP.
CIFP_TOWNS = {"Marítimo": plan.SEA_TOWNS}
PORT_CIFP = {"Vigo", "A Coruña", "Gijón", "Santander", "Huelva", "Cartagena", "Cádiz",
             "Algeciras", "Las Palmas de Gran Canaria", "Santa Cruz de Tenerife"}

# Lines of each list grouped by letter, in the order the program needs: list 2 keeps the
# Madrid letters (8, then H, 9, A, B, C) together right before Cuenca (D); list 4 has the
# Valencia letters first and Cataluña (A lines, then 5, 6..9) from the first "A" line on.
ORDER = {
    "1": "6IJK14237ADEFGH58 9B".replace(" ", ""),
    "2": "E1467KLJI25G" + "8H9ABC" + "D3",
    "3": "789ABCGDEF6J312",
    "4": "2314" + "A5" + "6789",
}
area_by_code = {code: geo.AREAS[i] for i, code in enumerate(geo.PROVINCE_CODES)}
for code in geo.PROVINCE_CODES:
    assert code[1] in ORDER[code[0]], code
for digit, order in ORDER.items():
    assert len(order) == len(set(order)) == sum(1 for c in geo.PROVINCE_CODES if c[0] == digit)

lists = {}
places = {}
centre_kinds = {}  # digit -> one (kind, field of a CIFP or None) per line
centre_towns = {}  # digit -> the town of each line


def spread(total, weights):
    """total split over weights by largest remainder, at least one each."""
    n = len(weights)
    total = max(total, n)
    s = sum(weights)
    base = [1] * n
    rest = total - n
    shares = [rest * w / s for w in weights]
    for i, x in enumerate(shares):
        base[i] += int(x)
    left = total - sum(base)
    order = sorted(range(n), key=lambda i: -(shares[i] - int(shares[i])))
    for i in order[:left]:
        base[i] += 1
    return base


CATALAN_CODES = {"4A", "45", "46", "47", "48", "49"}
# Centres per thousand inhabitants: the rural north keeps more centres for its people.
CENTRE_RATE = {"1": 0.095, "2": 0.074, "3": 0.074, "4": 0.073}
centre_rng = random.Random(4411)  # a stream of its own: the degree tables do not move centres
for digit in "1234":
    lines, kinds, line_towns = [], [], []
    for letter in ORDER[digit]:
        code = digit + letter
        _region, area, _towns = area_by_code[code]
        long_names = code in geo.LONG_TOWN_KEYS
        # Cataluña's public secondary schools are called "Institut", not "IES".
        ies = "Institut" if code in CATALAN_CODES else "IES"
        area_towns = towns.TOWNS[area]
        n_area = max(6, round(towns.POPULATION[area] * CENTRE_RATE[digit]))
        per_town = spread(n_area, [t[1] for t in area_towns])
        n_cifp = min(len(area_towns), max(1, n_area // 45))
        k = 0
        patrons = centre_rng.sample(plan.PATRONS, len(plan.PATRONS))
        words = centre_rng.sample(CENTRE_WORDS, len(CENTRE_WORDS))
        saints = centre_rng.sample(plan.COLLEGES, len(plan.COLLEGES))
        counts = {"IES": 0, "Col.": 0, "CFP": 0}  # names run on through the area's towns
        for ti, (town, _pop, *key) in enumerate(area_towns):
            used = set()
            for c in range(per_town[ti]):
                k += 1
                r = centre_rng.random()
                if c == 0 and ti < n_cifp:
                    j = (len(lines) + k) % len(CIFP_FIELDS)
                    while town not in CIFP_TOWNS.get(CIFP_FIELDS[j], {town}):
                        j = (j + 1) % len(CIFP_FIELDS)
                    field_ = "Marítimo" if town in PORT_CIFP else CIFP_FIELDS[j]
                    kind, second, family = "CIFP", "Público", field_
                    name = "CIFP " + field_
                elif r < 0.68:
                    kind, second, family = "IES", "Público", None
                    pool = patrons + words
                    name = ies + " " + pool[counts["IES"] % len(pool)]
                    if counts["IES"] >= len(pool):
                        name += " II"
                    if len(name) > 25 and ies == "Institut":  # its usual short form
                        name = "Ins" + name[len(ies):]
                elif r < 0.85:
                    kind, second, family = "Col.", "Concert.", None
                    name = "Colegio " + saints[counts["Col."] % len(saints)]
                    if counts["Col."] >= len(saints):
                        name += " II"
                else:
                    kind, second, family = "CFP", "Privado", None
                    name = "Centro FP " + words[counts["CFP"] % len(words)]
                    if counts["CFP"] >= len(words):
                        name += " II"
                if kind in counts:
                    counts[kind] += 1
                if name.endswith(" II") and len(name) > 25 or name in used:
                    name = f"{ies if kind == 'IES' else 'Colegio' if kind == 'Col.' else 'Centro FP'} n.º {c + 1}"
                assert name not in used, name
                used.add(name)
                if long_names:  # towns 35 wide leave 8 characters for the centre
                    name = (f"{kind}{k}" if kind in ("CIFP", "Col.") else f"Ins {k}" if kind == "IES" and ies == "Institut"
                            else f"{kind} {k}")
                    body = fixed(town, 35) + fixed(name, 8)
                else:
                    shown = geo.SHORT_TOWNS.get(town, town)
                    body = fixed(shown, 17) + fixed(name, 26)
                assert len(body) == 43
                chars = key[0] if key else " "
                line = letter + body + chars[c % len(chars)] + pad(second, 9)
                assert len(line) == 54
                lines.append(line)
                kinds.append((kind, family))
                line_towns.append(town)
    lists[digit] = lines
    centre_kinds[digit] = kinds
    centre_towns[digit] = line_towns
    assert len(lines) <= 1100
assert sum(len(lists[d]) for d in "1234") <= 4400  # the place files are read whole


def assign_places(targets, title_family, stream, cap, names):
    """Which centres teach each title: each title at about its target number of centres,
    chosen with weights (a CIFP of the title's family first, then public schools), at most
    cap titles a centre; a title tied to a place (plan.WHERE, by its name in names) only in
    the towns named there. Returns the rows of the four lists."""
    rows = {d: [[] for _ in lists[d]] for d in "1234"}
    slots = [(d, i) for d in "1234" for i in range(len(lists[d]))]
    for t in sorted(targets, key=lambda t: (-targets[t], t)):
        fam = title_family[t]
        where = plan.WHERE.get(names[t])
        keyed = []
        for d, i in slots:
            row = rows[d][i]
            if len(row) >= cap or where is not None and centre_towns[d][i] not in where:
                continue
            kind, field_ = centre_kinds[d][i]
            own = field_ is not None and fam in CIFP_FAMILIES[field_]
            w = {"CIFP": 10.0 if own else 1.0, "IES": 2.0, "Col.": 1.2, "CFP": 1.4}[kind]
            keyed.append((stream.random() ** (1.0 / w), d, i))
        keyed.sort(reverse=True)
        for _key, d, i in keyed[:targets[t]]:
            rows[d][i].append(t)
    return rows


def popularity(name, table, default):
    return table.get(name, default)


title_family = {n: family for n, (kind, family, _t, _r) in enumerate(title_rows, start=1) if kind == "title"}
higher_targets = {n: popularity(title_rows[n - 1][2][0], plan.HIGHER, 20) for n in title_family}
places = assign_places(higher_targets, title_family, random.Random(3301), 12,
                       {n: title_rows[n - 1][2][0] for n in title_family})
assert {t for d in "1234" for r in places[d] for t in r} == set(title_family)

# Basic titles: "asignaba" (a heading and 25 lines per line of "fpba": 1-5 occupations, then
# the title's own modules; Castellano in every folder) and "datlugbasphp" (basic titles per
# centre, in the order of lu1..lu4). A separate seed keeps the files above unchanged.
asignaba = {lang: [] for lang in LANGS}
basic_titles = []
n_basic = 0
for f in range(1, 27):
    n_basic += 1
    for lang in LANGS:
        asignaba[lang] += ["*-" + fp.FAMILIES[f - 1][0]] + [""] * 25
    for t in voc.B[f]:
        n_basic += 1
        jobs, mods = voc.B_MODULES[t]
        for i, lang in enumerate(LANGS):
            summary = [LABELS["basic"][i]] + fold(LABELS["posts"][i] + tr(jobs, i) + ".", 54)
            assert len(summary) <= 5, (lang, t)
            body = [LABELS["modules"][i]]
            for m in mods:
                parts = fold(tr(m, i), 52)
                body += ["· " + parts[0]] + ["  " + x for x in parts[1:]]
            block = (summary + [""] * 5)[:5] + body
            assert len(block) <= 25, (lang, t)
            asignaba[lang] += ["*" + t] + block + [""] * (25 - len(block))
        basic_titles.append(n_basic)
assert n_basic == len(fpba["cas"])
write_lang("asignaba", asignaba)

basic_family = {n: f for f in range(1, 27) for n in range(1, len(fpba["cas"]) + 1)
                if fpba["cas"][n - 1] in voc.B[f]}
basic_targets = {n: plan.BASIC.get(fpba["cas"][n - 1], 20) for n in basic_titles}
basic_places = assign_places(basic_targets, basic_family, random.Random(1426), 4,
                             {n: fpba["cas"][n - 1] for n in basic_titles})
datlugbas = [sorted(r) for d in "1234" for r in basic_places[d]]
assert {n for r in datlugbas for n in r} == set(basic_titles)  # every basic title is taught
write("datlugbasphp", [";".join(str(v) for v in [len(r)] + r) for r in datlugbas])

# ---------------------------------------------------------------------------------------
# Questionnaire profiles. "cualidad" and "interes" have 40 lines each; "cuestion" has 110
# statements, the first 35 of which form the screening questionnaire.

QUALITIES, INTERESTS, STATEMENTS, SCREENING = 40, 40, 110, 35
for lang in LANGS:
    assert len(counsel.QUALITIES[lang]) == QUALITIES and len(counsel.INTERESTS[lang]) == INTERESTS
    assert all(len(s) <= 60 for s in counsel.QUALITIES[lang] + counsel.INTERESTS[lang])
write_lang("cualidad", counsel.QUALITIES)
write_lang("interes", counsel.INTERESTS)
cua, inte = [], []
for it in range(1, 13):
    rng.sample(range(1, QUALITIES + 1), 8)  # keeps the random stream of the later tables
    rng.sample(range(1, INTERESTS + 1), 8)
    q = counsel.QUALITY_PROFILES[it - 1]
    i = counsel.INTEREST_PROFILES[it - 1]
    assert q == sorted(set(q)) and i == sorted(set(i))
    assert all(1 <= v <= QUALITIES for v in q) and all(1 <= v <= INTERESTS for v in i)
    cua.append(";".join(str(v) for v in [len(q)] + q))
    inte.append(";".join(str(v) for v in [len(i)] + i))
write("cuestiocua", cua)
write("cuestioint", inte)
eso = []
for c in range(1, 21):
    if c <= 13:  # itineraries: one or two screening statements and five of the rest
        items = [c] + ([13 + c] if c <= 9 else []) + list(range(36 + (c - 1) * 5, 36 + c * 5))
        items = sorted(set(items))
    elif c <= 19:  # advice areas: screening statements 23..34 and later ones
        items = sorted({23 + (c - 14) * 2, 24 + (c - 14) * 2, 101 + (c - 14)})
    else:
        items = [35, 107, 108, 109, 110]
    assert all(1 <= v <= STATEMENTS for v in items) and len(items) <= 50
    eso.append(";".join(str(v) for v in [len(items)] + items))
write("cuestioeso", eso)

# ---------------------------------------------------------------------------------------
# Degree descriptions ("grados.txt" in the data folder; every language falls back to it).

FOCUS = dict(line.split("|") for line in focus.FOCUS.strip().splitlines())
assert set(FOCUS) == {deg["names"][0] for deg in DEGREES}, set(FOCUS) ^ {deg["names"][0] for deg in DEGREES}


# Degrees longer than four years: their plan of studies in the four languages.
LONG_PLANS = {
    "Odontología": (
        "300 créditos ECTS repartidos en cinco cursos, con prácticas clínicas con pacientes en "
        "los últimos cursos y trabajo fin de grado.",
        "300 crèdits ECTS repartits en cinc cursos, amb pràctiques clíniques amb pacients en els "
        "últims cursos i treball de fi de grau.",
        "300 créditos ECTS repartidos en cinco cursos, con prácticas clínicas con pacientes nos "
        "últimos cursos e traballo de fin de grao.",
        "300 ECTS kreditu bost ikasturtetan; azken ikasturteetan praktika klinikoak egiten dira "
        "pazienteekin, eta gradu amaierako lana."),
    "Farmacia": (
        "300 créditos ECTS repartidos en cinco cursos, con seis meses de prácticas tuteladas en "
        "una oficina de farmacia o un servicio de farmacia hospitalaria.",
        "300 crèdits ECTS repartits en cinc cursos, amb sis mesos de pràctiques tutelades en una "
        "oficina de farmàcia o un servici de farmàcia hospitalària.",
        "300 créditos ECTS repartidos en cinco cursos, con seis meses de prácticas tuteladas "
        "nunha oficina de farmacia ou un servizo de farmacia hospitalaria.",
        "300 ECTS kreditu bost ikasturtetan; sei hilabeteko praktika tutoretuak egiten dira "
        "farmazia-bulego batean edo ospitaleko farmazia-zerbitzu batean."),
    "Veterinaria": (
        "300 créditos ECTS repartidos en cinco cursos, con prácticas tuteladas en el hospital "
        "veterinario, granjas e industrias alimentarias.",
        "300 crèdits ECTS repartits en cinc cursos, amb pràctiques tutelades a l'hospital "
        "veterinari, granges i indústries alimentàries.",
        "300 créditos ECTS repartidos en cinco cursos, con prácticas tuteladas no hospital "
        "veterinario, granxas e industrias alimentarias.",
        "300 ECTS kreditu bost ikasturtetan; praktika tutoretuak albaitaritza-ospitalean, "
        "abeltzaintza-ustiategietan eta elikagaien industrian."),
    "Arquitectura": (
        "300 créditos ECTS repartidos en cinco cursos de proyectos, construcción, estructuras y "
        "urbanismo; para ejercer de arquitecto se cursa después el máster habilitante.",
        "300 crèdits ECTS repartits en cinc cursos de projectes, construcció, estructures i "
        "urbanisme; per a exercir d'arquitecte es cursa després el màster habilitant.",
        "300 créditos ECTS repartidos en cinco cursos de proxectos, construción, estruturas e "
        "urbanismo; para exercer de arquitecto cúrsase despois o mestrado habilitante.",
        "300 ECTS kreditu bost ikasturtetan: proiektuak, eraikuntza, egiturak eta hirigintza; "
        "arkitekto gisa aritzeko, gaitzen duen masterra egin behar da gero."),
}
LONG_PLANS["Fundamentos de la Arquitectura"] = LONG_PLANS["Arquitectura"]
LONG_PLANS["Estudios de Arquitectura"] = LONG_PLANS["Arquitectura"]
assert all(cas in {deg["names"][0] for deg in DEGREES} for cas in LONG_PLANS)


def description(d, deg, i):
    """The description of degree d in language i (0 cas .. 3 eus).

    The degrees window colours a heading only when it is one of its fixed words (found
    anywhere in the text), so a heading that only begins with one of them ("Perfil de
    l'alumnat") would show half coloured: the profile heading is "Perfil" alone there."""
    cas = deg["names"][0]
    name = deg["names"][i]
    rec = deg["rec"]
    branch = degrees.BRANCHES[rec[0] - 1][i]
    profs = ", ".join(people.PROFESSIONS[p - 1][3 + i].lower() for p in rec[4:8] if p)
    subjects = ", ".join(degrees.SUBJECTS[s - 1][i] for s in rec[10:14] if 0 < s <= 30)
    focus_ = tr(FOCUS[cas], i)
    n_univ = len(teach[d])
    medicine = deg["sub"] == "med" and cas == "Medicina"
    if i == 0:
        heads = ["Grado en " + name, "Qué estudiaré", "Plan de Estudios", "Salidas Profesionales",
                 "Perfil del Alumno"]
        what = (f"Grado de la rama de {branch} en el que estudiarás {focus_}, con una base "
                "teórica en los primeros cursos y prácticas, laboratorios o talleres en los "
                "últimos.")
        plan = ("360 créditos ECTS repartidos en seis cursos, con un último curso de rotatorio "
                "clínico en hospitales y centros de salud." if medicine else
                "240 créditos ECTS repartidos en cuatro cursos: formación básica de la rama, "
                "materias obligatorias, optativas, prácticas externas y trabajo fin de grado.")
        plan = LONG_PLANS[cas][i] if cas in LONG_PLANS else plan
        jobs = "Entre otras: " + profs + ". También docencia, investigación y empresas del sector."
        advice = ("Conviene haber cursado " + subjects + ".") if subjects else \
            "Cualquier modalidad de Bachillerato permite el acceso."
        profile = ("Interés por estas materias, constancia y capacidad de trabajo. " + advice
                   + (" Se imparte en una sola universidad de esta guía." if n_univ == 1 else
                      f" Se imparte en {n_univ} universidades y centros de esta guía."))
    elif i == 1:
        heads = ["Grau en " + name, "Què estudiaré", "Pla d'estudis", "Sortides professionals",
                 "Perfil"]
        # "de el(s)" contracts to "del(s)" before "de" takes its apostrophe before a vowel.
        what = re.sub(r"\bde ([AEIOUHaeiouhÀÈÉÍÒÓÚàèéíòóú])", r"d'\1",
                      f"Grau de la branca de {branch} en què estudiaràs {focus_}, amb una base "
                      "teòrica en els primers cursos i pràctiques, laboratoris o tallers en els "
                      "últims.")
        plan = ("360 crèdits ECTS repartits en sis cursos, amb un últim curs de rotatori clínic "
                "en hospitals i centres de salut." if medicine else
                "240 crèdits ECTS repartits en quatre cursos: formació bàsica de la branca, "
                "matèries obligatòries, optatives, pràctiques externes i treball de fi de grau.")
        plan = LONG_PLANS[cas][i] if cas in LONG_PLANS else plan
        jobs = "Entre altres: " + profs + ". També docència, investigació i empreses del sector."
        advice = ("Convé haver cursat " + subjects + ".") if subjects else \
            "Qualsevol modalitat de Batxillerat permet l'accés."
        profile = ("Interés per estes matèries, constància i capacitat de treball. " + advice
                   + (" S'impartix en una sola universitat d'esta guia." if n_univ == 1 else
                      f" S'impartix en {n_univ} universitats i centres d'esta guia."))
    elif i == 2:
        heads = ["Grao en " + name, "Que estudarei", "Plan de estudos", "Saídas profesionais",
                 "Perfil"]
        what = (f"Grao da rama de {branch} no que estudarás {focus_}, cunha base teórica nos "
                "primeiros cursos e prácticas, laboratorios ou obradoiros nos últimos.")
        plan = ("360 créditos ECTS repartidos en seis cursos, cun último curso de rotatorio "
                "clínico en hospitais e centros de saúde." if medicine else
                "240 créditos ECTS repartidos en catro cursos: formación básica da rama, materias "
                "obrigatorias, optativas, prácticas externas e traballo de fin de grao.")
        plan = LONG_PLANS[cas][i] if cas in LONG_PLANS else plan
        jobs = "Entre outras: " + profs + ". Tamén docencia, investigación e empresas do sector."
        advice = ("Convén ter cursado " + subjects + ".") if subjects else \
            "Calquera modalidade de Bacharelato permite o acceso."
        profile = ("Interese por estas materias, constancia e capacidade de traballo. " + advice
                   + (" Impártese nunha soa universidade desta guía." if n_univ == 1 else
                      f" Impártese en {n_univ} universidades e centros desta guía."))
    else:
        heads = [name + " gradua", "Zer ikasiko dut", "Ikasketa-plana", "Irteera profesionalak",
                 "Ikaslearen profila"]
        what = (f"{branch} adarreko gradu honetan hauek ikasiko dituzu: {focus_}. Lehen "
                "ikasturteetan oinarri teorikoa dago, eta azkenetan praktikak, laborategiak edo "
                "tailerrak.")
        plan = ("360 ECTS kreditu sei ikasturtetan; azken ikasturtea errotazio klinikoa da "
                "ospitaleetan eta osasun-zentroetan." if medicine else
                "240 ECTS kreditu lau ikasturtetan: adarreko oinarrizko prestakuntza, derrigorrezko "
                "ikasgaiak, hautazkoak, kanpoko praktikak eta gradu amaierako lana.")
        plan = LONG_PLANS[cas][i] if cas in LONG_PLANS else plan
        jobs = "Besteak beste: " + profs + ". Baita irakaskuntza, ikerketa eta sektoreko enpresak ere."
        advice = ("Komeni da ikasgai hauek egin izana: " + subjects + ".") if subjects else \
            "Batxilergoko edozein modalitatetatik sar daiteke."
        profile = ("Gai hauekiko interesa, iraunkortasuna eta lanerako gaitasuna. " + advice
                   + (" Gida honetako unibertsitate bakar batean ematen da." if n_univ == 1 else
                      f" Gida honetako {n_univ} unibertsitate eta ikastegitan ematen da."))
    lines = [f"<<{degree_code(d):3d} {name}", "", heads[0], "", heads[1]]
    lines += fold(what, 90) + ["", heads[2]] + fold(plan, 90) + ["", heads[3]]
    lines += fold(jobs, 90) + ["", heads[4]] + fold(profile, 90) + [""]
    return lines


grados = {lang: [] for lang in LANGS}
for d, deg in enumerate(DEGREES, start=1):
    for i, lang in enumerate(LANGS):
        grados[lang] += description(d, deg, i)
for lang in LANGS:
    grados[lang].append("<<FIN")
    for line in grados[lang]:
        assert "<<" not in line or line.startswith("<<")
write("grados.txt", grados["cas"])  # the fallback of every language
for lang in LANGS:  # keyed by "<<" + code, so not line-aligned
    write(os.path.join(lang, "grados.txt"), grados[lang])

# ---------------------------------------------------------------------------------------
# Masters (translated) and artistic education (language folders; the arts lists are in
# Castellano in every folder).

write_lang("master.txt", texts.MASTERS)

region_names = [name for name, _w in geo.REGIONS]

ART_CITY = {"Santa Cruz de Tenerife": "Tenerife", "Alcalá de Henares": "Alcalá",
            "Vitoria-Gasteiz": "Vitoria"}
ARTS_HEAD = {
    "plas": [
        ["ARTES PLÁSTICAS Y DISEÑO", "",
         "Ciclos formativos de grado medio (Técnico de Artes Plásticas y Diseño)",
         "Ciclos formativos de grado superior (Técnico Superior de Artes Plásticas y Diseño)",
         "Enseñanzas Artísticas Superiores de Diseño (cuatro cursos, 240 ECTS)", "",
         "Acceso: título de la etapa anterior y prueba específica de acceso.",
         "Sin título: prueba de madurez (17 años grado medio, 19 años grado superior)."],
        ["ARTS PLÀSTIQUES I DISSENY", "",
         "Cicles formatius de grau mitjà (Tècnic d'Arts Plàstiques i Disseny)",
         "Cicles formatius de grau superior (Tècnic Superior d'Arts Plàstiques i Disseny)",
         "Ensenyaments Artístics Superiors de Disseny (quatre cursos, 240 ECTS)", "",
         "Accés: títol de l'etapa anterior i prova específica d'accés.",
         "Sense títol: prova de maduresa (17 anys grau mitjà, 19 anys grau superior)."],
        ["ARTES PLÁSTICAS E DESEÑO", "",
         "Ciclos formativos de grao medio (Técnico de Artes Plásticas e Deseño)",
         "Ciclos formativos de grao superior (Técnico Superior de Artes Plásticas e Deseño)",
         "Ensinanzas Artísticas Superiores de Deseño (catro cursos, 240 ECTS)", "",
         "Acceso: título da etapa anterior e proba específica de acceso.",
         "Sen título: proba de madureza (17 anos grao medio, 19 anos grao superior)."],
        ["ARTE PLASTIKOAK ETA DISEINUA", "",
         "Erdi-mailako heziketa-zikloak (Arte Plastiko eta Diseinuko Teknikaria)",
         "Goi-mailako heziketa-zikloak (Arte Plastiko eta Diseinuko Goi-mailako Teknikaria)",
         "Diseinuko Goi-mailako Arte Irakaskuntzak (lau ikasturte, 240 ECTS)", "",
         "Sarbidea: aurreko etapako titulua eta sarbide-proba espezifikoa.",
         "Titulurik gabe: heldutasun-proba (17 urte erdi-maila, 19 urte goi-maila)."],
    ],
    "music": [
        ["ENSEÑANZAS DE MÚSICA", "",
         "Enseñanzas elementales (4 cursos) y profesionales (6 cursos) de música",
         "Enseñanzas Artísticas Superiores de Música (4 cursos, 240 ECTS)", "",
         "Acceso al grado superior: Bachiller y prueba específica de acceso."],
        ["ENSENYAMENTS DE MÚSICA", "",
         "Ensenyaments elementals (4 cursos) i professionals (6 cursos) de música",
         "Ensenyaments Artístics Superiors de Música (4 cursos, 240 ECTS)", "",
         "Accés al grau superior: Batxiller i prova específica d'accés."],
        ["ENSINANZAS DE MÚSICA", "",
         "Ensinanzas elementais (4 cursos) e profesionais (6 cursos) de música",
         "Ensinanzas Artísticas Superiores de Música (4 cursos, 240 ECTS)", "",
         "Acceso ao grao superior: Bacharelato e proba específica de acceso."],
        ["MUSIKA IRAKASKUNTZAK", "",
         "Musikako oinarrizko irakaskuntzak (4 ikasturte) eta profesionalak (6 ikasturte)",
         "Musikako Goi-mailako Arte Irakaskuntzak (4 ikasturte, 240 ECTS)", "",
         "Goi-mailarako sarbidea: Batxilergoa eta sarbide-proba espezifikoa."],
    ],
    "dance": [
        ["ENSEÑANZAS DE DANZA", "",
         "Enseñanzas elementales (4 cursos) y profesionales (6 cursos) de danza",
         "Enseñanzas Artísticas Superiores de Danza (4 cursos, 240 ECTS)", "",
         "Acceso al grado superior: Bachiller y prueba específica de acceso."],
        ["ENSENYAMENTS DE DANSA", "",
         "Ensenyaments elementals (4 cursos) i professionals (6 cursos) de dansa",
         "Ensenyaments Artístics Superiors de Dansa (4 cursos, 240 ECTS)", "",
         "Accés al grau superior: Batxiller i prova específica d'accés."],
        ["ENSINANZAS DE DANZA", "",
         "Ensinanzas elementais (4 cursos) e profesionais (6 cursos) de danza",
         "Ensinanzas Artísticas Superiores de Danza (4 cursos, 240 ECTS)", "",
         "Acceso ao grao superior: Bacharelato e proba específica de acceso."],
        ["DANTZA IRAKASKUNTZAK", "",
         "Dantzako oinarrizko irakaskuntzak (4 ikasturte) eta profesionalak (6 ikasturte)",
         "Dantzako Goi-mailako Arte Irakaskuntzak (4 ikasturte, 240 ECTS)", "",
         "Goi-mailarako sarbidea: Batxilergoa eta sarbide-proba espezifikoa."],
    ],
    "drama": [
        ["ARTE DRAMÁTICO", "",
         "Enseñanzas Artísticas Superiores de Arte Dramático (4 cursos, 240 ECTS)",
         "Título: Graduado o Graduada en Arte Dramático", "",
         "Acceso: Bachiller y prueba específica de acceso (mayores de 18 años)."],
        ["ART DRAMÀTIC", "",
         "Ensenyaments Artístics Superiors d'Art Dramàtic (4 cursos, 240 ECTS)",
         "Títol: Graduat o Graduada en Art Dramàtic", "",
         "Accés: Batxiller i prova específica d'accés (majors de 18 anys)."],
        ["ARTE DRAMÁTICA", "",
         "Ensinanzas Artísticas Superiores de Arte Dramática (4 cursos, 240 ECTS)",
         "Título: Graduado ou Graduada en Arte Dramática", "",
         "Acceso: Bacharelato e proba específica de acceso (maiores de 18 anos)."],
        ["ARTE DRAMATIKOA", "",
         "Arte Dramatikoko Goi-mailako Arte Irakaskuntzak (4 ikasturte, 240 ECTS)",
         "Titulua: Arte Dramatikoko Graduatua", "",
         "Sarbidea: Batxilergoa eta sarbide-proba espezifikoa (18 urtetik gorakoak)."],
    ],
}
ADDRESS = ("Dirección: calle de las Artes, s/n - ", "Adreça: carrer de les Arts, s/n - ",
           "Adreça: rúa das Artes, s/n - ", "Helbidea: Arteen kalea, z/g - ")
DRAMA_SPECS = ("Especialidades: Interpretación, Dirección escénica y dramaturgia, Escenografía",
               "Especialitats: Interpretació, Direcció escènica i dramatúrgia, Escenografia",
               "Especialidades: Interpretación, Dirección escénica e dramaturxia, Escenografía",
               "Espezialitateak: Interpretazioa, Eszena-zuzendaritza eta dramaturgia, Eszenografia")
DRAMA_CENTRES = ("Especialidades de los centros:", "Especialitats dels centres:",
                 "Especialidades dos centros:", "Ikastegien espezialitateak:")
ADDRESS = (ADDRESS[0], ADDRESS[1], "Enderezo: rúa das Artes, s/n - ", ADDRESS[3])

art_lists = {name: {} for name in ("artesplas", "musica", "danza", "dramatico")}
for i, lang in enumerate(LANGS):
    phone = iter(f"555{n:06d}" for n in range(100, 1000))
    plas = ARTS_HEAD["plas"][i] + ["f1"]
    plas += [f"{k:02d}" + tr(s, i) for k, s in enumerate(texts.PLASTIC_SPECIALITIES)]
    assert len(texts.PLASTIC_SPECIALITIES) == 17
    plas.append("f2")
    for region, city, specs in texts.ART_SCHOOLS:
        name = fixed("Esc. Arte " + ART_CITY.get(city, city), 22)
        spec = "".join(f"{s:02d}" for s in specs[:5])
        plas.append(f"{region:02d}" + name + next(phone) + " " + pad(spec, 10))
        plas.append(ADDRESS[i] + city)
    plas.append("fin")

    music = ARTS_HEAD["music"][i] + ["f1"]
    music += [tr(s, i) for s in texts.MUSIC_SPECIALITIES] + ["f2"]
    for region, schools in texts.MUSIC_SCHOOLS:
        music.append(f"{region:02d}" + region_names[region - 1])
        web = geo.REGIONS[region - 1][1]
        for school in schools:
            music.append("  " + fixed(school, 51) + "http://" + web.split("/")[0])

    dance = ARTS_HEAD["dance"][i] + ["f1"]
    dance += [tr(s, i) for s in texts.DANCE_SPECIALITIES] + ["f2"] + texts.DANCE_SCHOOLS

    drama = ARTS_HEAD["drama"][i] + ["f1", DRAMA_SPECS[i], "f2", DRAMA_CENTRES[i]]
    drama += [" " + tr(s, i) for s in texts.DRAMA_SPECIALITIES]
    for region, name, specs in texts.DRAMA_SCHOOLS:
        digits = "".join(str(s) for s in specs)
        drama.append(fixed("-" + name, 25) + next(phone) + "      " + digits + " " + region_names[region - 1])
        drama.append("http://" + geo.REGIONS[region - 1][1])
    for name, lines in (("artesplas", plas), ("musica", music), ("danza", dance), ("dramatico", drama)):
        for line in lines:
            assert len(line) <= 90, line
        art_lists[name][lang] = lines
for name, per_lang in art_lists.items():
    write_lang(name, per_lang)

# Centres files of the three special university entries.
special = {
    "unisanda": ["<Sedes de la Universidad Internacional de Andalucía",
                 "-Sede de La Rábida (Palos de la Frontera, Huelva)",
                 "-Sede de Baeza (Jaén)", "-Sede Tecnológica de Málaga",
                 "-Sede de La Cartuja (Sevilla)", "",
                 "<Enseñanzas", "-Másteres oficiales y títulos propios",
                 "-Cursos de verano y de formación continua"],
    "otras": ["<Centros adscritos a varias universidades",
              "-Centros universitarios de la Defensa (Zaragoza, Marín, San Javier)",
              "-Escuelas universitarias de turismo", "-Centros universitarios de enfermería",
              "-Escuelas universitarias de relaciones laborales", "",
              "<Cómo se accede", "-Con la misma nota de acceso que en la universidad",
              "-Los precios pueden ser distintos de los públicos"],
    "rjcarlos-ads": ["<Centros adscritos a la Universidad Rey Juan Carlos",
                     "-Centro de Enseñanza Superior de Diseño (Madrid)",
                     "-Centro de Estudios Superiores de Turismo (Madrid)",
                     "-Escuela Universitaria de Artes (Madrid)",
                     "-Centro Universitario de Ciencias de la Salud (Madrid)", "",
                     "<Títulos", "-Los grados son los de la universidad de adscripción"],
}
for name, lines in special.items():
    write(name, lines)

# ---------------------------------------------------------------------------------------
# Degree statistics: "insercion", "resins" and the documents of "pdf/est/".

# Example figures in the usual order of the degrees (per cent employed, per cent in a job
# related to the degree, yearly income in euros): the health degrees, engineering,
# mathematics and economics at the top, the arts and humanities lower. The big degrees are
# always in the table; the rest of its 108 lines are drawn around their sub-area's level.
EMPLOYMENT = {
    "Medicina": (96, 98, 38500), "Enfermería": (94, 93, 30500), "Odontología": (90, 93, 31000),
    "Farmacia": (89, 86, 27500), "Fisioterapia": (88, 86, 24000), "Podología": (86, 88, 22500),
    "Óptica y Optometría": (88, 87, 22000), "Terapia Ocupacional": (84, 79, 22000),
    "Logopedia": (82, 77, 21000), "Veterinaria": (83, 80, 22500),
    "Nutrición Humana y Dietética": (75, 56, 19500), "Psicología": (75, 57, 20500),
    "Ingeniería Informática": (94, 87, 33500),
    "Ingeniería de Tecnologías de Telecomunicación": (93, 86, 34000),
    "Ingeniería Aeroespacial": (91, 80, 35000), "Ingeniería en Tecnologías Industriales": (92, 83, 34500),
    "Ingeniería Mecánica": (90, 80, 31500), "Ingeniería Eléctrica": (91, 82, 32500),
    "Ingeniería Electrónica Industrial y Automática": (90, 80, 31500),
    "Ingeniería Química": (86, 75, 29500), "Ingeniería Civil": (85, 76, 30000),
    "Ingeniería Biomédica": (85, 70, 28000), "Fundamentos de la Arquitectura": (81, 73, 26500),
    "Arquitectura Técnica y Edificación": (84, 78, 27000),
    "Matemáticas": (91, 79, 32500), "Física": (88, 71, 31000), "Estadística": (89, 80, 31000),
    "Química": (82, 67, 26000), "Biotecnología": (79, 64, 24500), "Bioquímica": (78, 62, 24000),
    "Biología": (72, 55, 22000), "Ciencias Ambientales": (68, 46, 20500), "Geología": (71, 52, 22500),
    "Administración y Dirección de Empresas": (86, 69, 26500), "Economía": (87, 71, 28500),
    "Finanzas y Contabilidad": (87, 72, 27000), "Marketing e Investigación de Mercados": (83, 61, 24500),
    "Derecho": (77, 63, 24500), "Relaciones Laborales y Recursos Humanos": (79, 59, 22000),
    "Maestro en Educación Primaria": (83, 72, 23500), "Maestro en Educación Infantil": (81, 71, 21500),
    "Pedagogía": (75, 58, 21000), "Educación Social": (77, 63, 20000), "Trabajo Social": (79, 67, 21000),
    "Ciencias de la Actividad Física y del Deporte": (79, 56, 20500), "Turismo": (77, 55, 19500),
    "Periodismo": (72, 55, 21000), "Comunicación Audiovisual": (71, 52, 20000),
    "Publicidad y Relaciones Públicas": (75, 55, 21000), "Criminología": (66, 41, 19500),
    "Ciencias Políticas y de la Administración": (68, 41, 21500), "Sociología": (70, 45, 21000),
    "Relaciones Internacionales": (71, 46, 22500), "Traducción e Interpretación": (72, 55, 20000),
    "Estudios Ingleses": (72, 56, 19500), "Filología Hispánica": (65, 50, 19000),
    "Filología Clásica": (62, 50, 19000), "Historia": (60, 36, 18500),
    "Historia del Arte": (58, 35, 17500), "Filosofía": (58, 35, 18000),
    "Bellas Artes": (56, 36, 16500), "Historia y Ciencias de la Música": (55, 40, 17000),
    "Geografía y Ordenación del Territorio": (64, 42, 19500), "Humanidades": (59, 34, 17500),
}
# The level of the sub-areas, for the degrees drawn into the table.
SUB_EMPLOYMENT = {"art": (58, 38, 17000), "his": (60, 37, 18000), "len": (66, 50, 19000),
                  "hum": (60, 36, 18000), "fis": (88, 75, 30000), "vid": (76, 60, 23000),
                  "tie": (70, 50, 21500), "eco": (84, 64, 25000), "der": (72, 52, 22500),
                  "edu": (79, 66, 21500), "com": (73, 53, 20500), "soc": (74, 55, 20500),
                  "tur": (75, 52, 19500), "arq": (81, 71, 26000), "ind": (89, 78, 31000),
                  "tic": (92, 83, 32000), "civ": (84, 74, 29000), "agr": (82, 68, 25000),
                  "aer": (86, 74, 30000), "med": (88, 82, 30000), "enf": (85, 80, 23500),
                  "psi": (74, 56, 20500), "far": (80, 70, 22500)}
# Graduates a year for each university that teaches the degree: the big degrees have more.
GRADUATES = {"Medicina": 160, "Enfermería": 150, "Derecho": 120,
             "Administración y Dirección de Empresas": 130, "Psicología": 130,
             "Maestro en Educación Primaria": 140, "Maestro en Educación Infantil": 120,
             "Ingeniería Informática": 90}
in_table = [by_name(cas) for cas in EMPLOYMENT]
rest = [d for d in range(1, NDEG + 1) if d not in in_table]
rows = []
for d in in_table + sorted(rng.sample(rest, 108 - len(in_table))):
    cas = DEGREES[d - 1]["names"][0]
    per_univ = GRADUATES.get(cas, rng.randint(30, 90))
    graduates = max(25, len(teach[d]) * per_univ + rng.randint(-20, 20))
    if cas in EMPLOYMENT:
        employed, related, income = EMPLOYMENT[cas]
    else:
        e, rel, inc = SUB_EMPLOYMENT[DEGREES[d - 1]["sub"]]
        employed = min(97, e + rng.randint(-5, 5))
        related = min(95, rel + rng.randint(-6, 6))
        income = inc + 100 * rng.randint(-15, 15)
    rows.append((d, graduates, employed, related, income))
rows.sort(key=lambda r: -(r[2] + r[3] + r[4] / 400) / 3)
insercion = [pad("Grado", 41) + pad("(0)", 5) + " " + pad("(1)", 4) + " " + pad("(2)", 4)
             + pad("(3)", 6)]
for i, (d, g, e, rel, inc) in enumerate(rows, start=1):
    income = f"{inc // 1000}.{inc % 1000:03d}"
    insercion.append(f"{i:03d} " + fixed(short_name(DEGREES[d - 1]["names"][0], 39), 40)
                     + f"{g:6d}" + " "
                     + f"{e:3d}%" + " " + f"{rel:3d}%" + " " + income.rjust(6))
write("pdf/est/insercion", insercion)
# One paragraph a line: the memo that shows it wraps the lines to its width.
resins = ["Explicaciones de la tabla de inserción laboral",
          "",
          "La tabla recoge 108 titulaciones de grado ordenadas por la media de las tres columnas "
          "de resultados. Explicaciones de cada columna:",
          "(0) Número de egresados de la titulación en un curso.",
          "(1) Porcentaje de egresados que han encontrado trabajo.",
          "(2) Porcentaje de los que trabajan en algo relacionado con sus estudios.",
          "(3) Ingresos anuales brutos medios, en euros.",
          "",
          "Explicaciones sobre los datos: las cifras son datos de ejemplo, no oficiales ni de "
          "ningún curso concreto; solo muestran cómo se lee la tabla. Para comparar titulaciones "
          "y antes de tomar una decisión, consulta las estadísticas oficiales de inserción laboral."]
write("pdf/est/resins", resins)

pdf_docs = {
    "pdf/est/Matricula.pdf": ("Matrícula universitaria por rama de conocimiento",
                              ["Ciencias Sociales y Jurídicas 46%", "Ciencias de la Salud 20%",
                               "Ingeniería y Arquitectura 19%", "Artes y Humanidades 10%",
                               "Ciencias 6%", "Datos ilustrativos."]),
    "pdf/est/PreciosMatricula.pdf": ("Precios públicos de matrícula",
                                     ["El precio del crédito lo fija cada comunidad autónoma.",
                                      "Datos ilustrativos."]),
    "pdf/est/NotaMedia.pdf": ("Nota media de acceso por rama", ["Datos ilustrativos."]),
    "pdf/est/Movilidad.pdf": ("Movilidad de estudiantes entre comunidades",
                              ["Datos ilustrativos."]),
    "pdf/est/Tasa_Rendimiento.pdf": ("Tasa de rendimiento por rama",
                                     ["Ciencias de la Salud 83,5%", "Ciencias Sociales 79,6%",
                                      "Artes y Humanidades 75,9%", "Ciencias 73,6%",
                                      "Ingeniería y Arquitectura 66,9%", "Datos ilustrativos."]),
    "pdf/est/Becas.pdf": ("Becas y ayudas al estudio",
                          ["Becas generales del Ministerio y ayudas autonómicas.",
                           "Consulta los plazos de cada convocatoria."]),
    "pdf/est/CompletoInsercion.pdf": ("Inserción laboral de los titulados universitarios",
                                      ["Estudio completo de la tabla de inserción.",
                                       "Datos ilustrativos."]),
}
for path, (title, body) in pdf_docs.items():
    pdfmini.write_pdf(os.path.join(OUT, path), title, body)
pdfmini.write_xlsx(os.path.join(OUT, "pdf/est/Grados.xlsx"),
                   ["Titulación", "Egresados", "Trabajan %", "Relacionado %", "Ingresos"],
                   [[DEGREES[d - 1]["names"][0], g, e, rel, inc] for d, g, e, rel, inc in rows])

# Weighting documents: one per public university (illustrative weightings).
def write_weightings(short, name, entries):
    body = ["Ponderación de las materias de la fase de admisión (0,1 o 0,2)", ""]
    for d in range(1, NDEG + 1, 9):
        if any(u in teach[d] for u in entries):
            subj = [degrees.SUBJECTS[s - 1][0] for s in records[d - 1][10:14] if 0 < s <= 30]
            body.append(DEGREES[d - 1]["names"][0] + ": "
                        + (", ".join(s + " 0,2" for s in subj) if subj else "todas 0,1"))
    body += ["", "Valores ilustrativos: consulta la tabla oficial de la universidad."]
    pdfmini.write_pdf(os.path.join(OUT, "pdf", f"Ponderaciones_{short}.pdf"),
                      "Ponderaciones " + name, body)


weighted = set()
for u in range(1, UNIV + 1):
    region, name, web, public, centres = lugar[u - 1]
    if univ_kind(u) != "public":
        continue
    short = web.split(".")[0].upper()
    weighted.add(short)
    write_weightings(short, name, [u])
# The public universities listed only by their campuses (Castilla-La Mancha, Extremadura, País
# Vasco) have theirs too, over the degrees of all their campuses.
campuses = {}
for u in range(1, UNIV + 1):
    region, name, web, public, centres = lugar[u - 1]
    short = web.split(".")[0].upper()
    if univ_kind(u) == "campus" and public and short not in weighted:
        campuses.setdefault(short, (name.split(" (")[0], []))[1].append(u)
for short, (name, entries) in campuses.items():
    write_weightings(short, name, entries)

# Vocational statistics: "fami_estad.txt" (line f = family f: its share, in per cent, of the
# employment of higher-level graduates, written left-aligned in characters 1-5 with a decimal
# point, then the family's name) and the two documents of the titles-and-jobs view.
FAMILY_EMPLOYMENT_SHARE = [4.0, 11.5, 1.6, 0.8, 0.3, 6.1, 1.7, 6.4, 1.3, 3.2, 5.2, 2.3, 3.3,
                           1.0, 0.1, 10.8, 4.6, 0.4, 0.7, 2.0, 16.4, 1.6, 9.6, 0.5, 4.2, 0.4]
assert len(FAMILY_EMPLOYMENT_SHARE) == 26
assert abs(sum(FAMILY_EMPLOYMENT_SHARE) - 100) < 1e-6, sum(FAMILY_EMPLOYMENT_SHARE)
assert max(FAMILY_EMPLOYMENT_SHARE) < 35  # the chart draws value x 10 + 11 pixels
write("fami_estad.txt", [f"{v:<5.1f} " + names[0]
                         for v, names in zip(FAMILY_EMPLOYMENT_SHARE, fp.FAMILIES)])
top = sorted(zip(FAMILY_EMPLOYMENT_SHARE, fp.FAMILIES), key=lambda r: -r[0])
pdfmini.write_pdf(os.path.join(OUT, "pdf/est/SeguimientoTitulados_FP.pdf"),
                  "Seguimiento de los titulados de FP de grado superior",
                  ["Situación de los titulados un año después de acabar el ciclo:",
                   "trabajan 58%, siguen estudiando 24%, buscan empleo 15%, otras 3%.",
                   "Los títulos más cursados son los de Sanidad, Informática y",
                   "Comunicaciones y Administración y Gestión.",
                   "", "Datos ilustrativos."])
pdfmini.write_pdf(os.path.join(OUT, "pdf/est/InsercionLaboralTitulados_FP.pdf"),
                  "Inserción laboral de los titulados de FP",
                  ["Reparto del empleo de los titulados de grado superior por familia:"]
                  + [f"{names[0]}: {v:.1f}%".replace(".", ",") for v, names in top[:10]]
                  + ["", "Datos ilustrativos."])

# ---------------------------------------------------------------------------------------
# Intermediate vocational titles: "fp2", "asignagm", "datfpmphp", "datluggmphp"; the
# questionnaires "cuestion" and "cuesgm". Their own random stream, so that the files above stay
# as they are.

grng = random.Random(5102)
fp2 = {lang: [] for lang in LANGS}
gm_rows = []  # one per line of "fp2": (kind, family, title tuple or None)
for f in range(1, 27):
    for i, lang in enumerate(LANGS):
        fp2[lang].append("-" + fp.FAMILIES[f - 1][i])
    gm_rows.append(("heading", f, None))
    for t in gm.T[f]:
        for i, lang in enumerate(LANGS):
            fp2[lang].append(t[i])
        gm_rows.append(("title", f, t))
for mark, heading, family, titles in gm.DIVISIONS:
    for i, lang in enumerate(LANGS):
        fp2[lang].append("-" + mark + heading[i])
    gm_rows.append(("heading", family, None))
    for t in titles:
        for i, lang in enumerate(LANGS):
            fp2[lang].append(t[i])
        gm_rows.append(("title", family, t))
for lang in LANGS:
    assert all(len(line) <= 60 for line in fp2[lang]), lang
write_lang("fp2", fp2)
NGM = len(gm_rows)
assert NGM <= 200
GM_STATEMENTS = len(gm.MEDIUM_STATEMENTS)
assert GM_STATEMENTS <= 100

asignagm = {lang: [] for lang in LANGS}
datfpm = []
arts_titles = [t for d in gm.DIVISIONS for t in d[3]]
for kind, family, t in gm_rows:
    blocks = {}
    if kind == "heading":
        rec = [0] * 7
        for lang in LANGS:
            blocks[lang] = ["*" + fp2["cas"][len(datfpm)]] + [""] * 25
    else:
        profs = [people.PROFESSIONS[prof_index[k] - 1] for k in t[4].split(",")]
        assert not set(t[4].split(",")) & people.DEGREE_LEVEL, t[0]  # jobs of a technician
        for i, lang in enumerate(LANGS):
            blocks[lang] = title_block(t, i, "medium", t in arts_titles, profs, family,
                                       t[6].split(";"))
        prof_nums = ([prof_index[k] for k in t[4].split(",")] + [0, 0, 0])[:3]
        stmts = (list(t[5]) + [0, 0, 0])[:3]
        assert all(0 <= s <= GM_STATEMENTS for s in stmts), t[0]
        rec = prof_nums + [family] + stmts
    datfpm.append(";".join(str(v) for v in rec))
    for lang in LANGS:
        asignagm[lang].extend(blocks[lang])
write_lang("asignagm", asignagm)
write("datfpmphp", datfpm)

# Intermediate titles taught at each centre of "lu1".."lu4", in the order of those lists.
gm_family = {n: family for n, (kind, family, _t) in enumerate(gm_rows, start=1) if kind == "title"}
gm_targets = {n: plan.MEDIUM.get(gm_rows[n - 1][2][0], 20) for n in gm_family}
gm_places = assign_places(gm_targets, gm_family, random.Random(5102), 8,
                          {n: gm_rows[n - 1][2][0] for n in gm_family})
# A CIFP named after a field teaches a title of that field: one that got none at any level
# gets the most widely taught intermediate title of its field that its town may teach (a
# higher one when no intermediate title fits).
for digit in "1234":
    for i, (kind, field_) in enumerate(centre_kinds[digit]):
        if field_ is None:
            continue
        fams = CIFP_FAMILIES[field_]
        if any(title_family[t] in fams for t in places[digit][i]) \
                or any(gm_family[t] in fams for t in gm_places[digit][i]) \
                or any(basic_family[t] in fams for t in basic_places[digit][i]):
            continue
        town = centre_towns[digit][i]
        for rows, targets, fam_of, names in (
                (gm_places, gm_targets, gm_family, {n: gm_rows[n - 1][2][0] for n in gm_family}),
                (places, higher_targets, title_family,
                 {n: title_rows[n - 1][2][0] for n in title_family})):
            fits = [t for t in targets if fam_of[t] in fams
                    and town in plan.WHERE.get(names[t], {town})]
            if fits:
                rows[digit][i].append(min(fits, key=lambda t: (-targets[t], t)))
                break
        else:
            raise AssertionError((digit, i, field_, town))
datlugg = []
for digit in "1234":
    write("lu" + digit, lists[digit])
    for row in places[digit]:
        row = sorted(row)[:25]
        datlugg.append(";".join(str(v) for v in [len(row)] + row))
write("datluggsphp", datlugg)

# A centre of the lists teaches something: one that got no title of any level gets an
# intermediate title, the popular ones more often.
fill = random.Random(77)
gm_pool = sorted(gm_targets)
for digit in "1234":
    for i, row in enumerate(gm_places[digit]):
        if not row and not places[digit][i] and not basic_places[digit][i]:
            town = centre_towns[digit][i]
            pool = [t for t in gm_pool if town in plan.WHERE.get(gm_rows[t - 1][2][0], {town})]
            row.append(fill.choices(pool, weights=[gm_targets[t] for t in pool])[0])
datluggm = []
for digit in "1234":
    for row in gm_places[digit]:
        datluggm.append(";".join(str(v) for v in [len(row)] + sorted(row)))
write("datluggmphp", datluggm)

cuesgm = {lang: [] for lang in LANGS}
for i, lang in enumerate(LANGS):
    cuesgm[lang] = [a[i] for a in gm.AREAS]
    for c1, c2, *txt in gm.MEDIUM_STATEMENTS:
        assert len(txt[i]) <= 70, txt[i]
        cuesgm[lang].append(f"{c1}{c2}" + txt[i])
assert len(gm.AREAS) == 11
write_lang("cuesgm", cuesgm)

assert len(gm.STATEMENTS) == STATEMENTS
cuestion = {lang: [] for lang in LANGS}
for i, lang in enumerate(LANGS):
    for w, k, *txt in gm.STATEMENTS:
        assert len(txt[i]) <= 48, txt[i]
        cuestion[lang].append(f"{w}{k}" + txt[i])
write_lang("cuestion", cuestion)

print(f"{NDEG} degrees, {UNIV} universities, {NFP} lines of fp, "
      + ", ".join(f"lu{d} {len(lists[d])}" for d in "1234"))
