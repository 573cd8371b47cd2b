# Where each of the first degrees may be taught, and how high its cut-off marks run.
#
# A university teaches a degree of a field only if it has a faculty or school of that field
# (FIELDS, by line name of "lugar"); a few degrees are taught only at the universities named
# in AT (the faculties of Medicine, Dentistry, Veterinary Science and Pharmacy, the schools of
# Architecture and of the sea); degrees of a regional language, the sea or a local industry
# keep to their regions (ONLY_IN in gen.py). Which of the possible universities teaches a
# degree is drawn.

# Fields of the sub-areas of degrees.py.
SUB_FIELD = {
    "art": "A", "his": "H", "len": "H", "hum": "H", "fis": "S", "vid": "S", "tie": "S",
    "eco": "E", "der": "L", "com": "K", "soc": "O", "tur": "R", "edu": "D", "psi": "P",
    "arq": "C", "civ": "V", "ind": "I", "tic": "T", "agr": "G", "aer": "N",
    "med": "M", "enf": "M", "far": "M",
}

# Degrees of one sub-area that belong to the field of another.
DEGREE_FIELD = {"Ciencia de Datos Aplicada": "T", "Ciencia e Ingeniería de Datos": "T",
                "Matemáticas e Informática": "T", "Diseño y Creación Digital": "T",
                "Multimedia": "T", "Diseño de Interiores": "A", "Neurociencia": "M"}

# A arts, H humanities and languages, S sciences, J social and legal sciences (E economics
# and business, L law, K communication, O sociology and social work, R tourism and sport),
# D education, P psychology, M health sciences, T computing and telecommunication,
# I industrial engineering, C architecture and building, V civil and mining engineering,
# G agronomy and forestry, N aerospace and the sea.
FIELDS = {
    "Universidad de Almería": "HSELKORDPMTIG",
    "Universidad de Cádiz": "HSELKORDPMTIN",
    "Universidad de Córdoba": "HSELKORDPMTICGV",
    "Universidad de Granada": "AHSELKORDPMTICV",
    "Universidad de Huelva": "HSELKORDPMTICV",
    "Universidad de Jaén": "HSELKORDPMTICV",
    "Universidad de Jaén (Linares)": "TICV",
    "Universidad de Málaga": "AHSELKORDPMTICV",
    "Universidad de Sevilla": "AHSELKORDPMTICGNV",
    "Universidad Pablo de Olavide": "HSELKORDPT",
    "Universidad de Zaragoza": "HSELKORDPMTICGV",
    "U. de Zaragoza (Huesca)": "ELKORDMG",
    "U. de Zaragoza (Teruel)": "AELKORDPMT",
    "Universidad de Oviedo": "HSELKORDPMTICNV",
    "Universitat de les Illes Balears": "HSELKORDPMTI",
    "Universidad de La Laguna": "AHSELKORDPMTIN",
    "U. de Las Palmas de Gran Canaria": "HSELKORDMTICNV",
    "Universidad de Cantabria": "HSELKORDMTICNV",
    "U. Castilla-La Mancha (Albacete)": "HELKORDPMTIG",
    "U. Castilla-La Mancha (C. Real)": "HSELKORDMTICGV",
    "U. Castilla-La Mancha (Cuenca)": "AELKORDM",
    "U. Castilla-La Mancha (Toledo)": "HSELKORDMCI",
    "U. Castilla-La Mancha (Talavera)": "ELKORDM",
    "U. de Alcalá (Guadalajara)": "ELKORDMC",
    "Universidad de Burgos": "HSELKORDMTICV",
    "Universidad de León": "HSELKORDMTICGNV",
    "U. de León (Ponferrada)": "ELKORMCGV",
    "Universidad de Salamanca": "AHSELKORDPMTI",
    "U. de Salamanca (Zamora)": "ELKORDMTICV",
    "U. de Salamanca (Ávila)": "ELKORDMTCV",
    "Universidad de Valladolid": "HSELKORDMTIC",
    "U. de Valladolid (Palencia)": "ELKORDMG",
    "U. de Valladolid (Segovia)": "ELKORDT",
    "U. de Valladolid (Soria)": "HELKORDMG",
    "Universitat de Barcelona": "AHSELKORDPMTI",
    "Universitat Autònoma de Barcelona": "AHSELKORDPMTIG",
    "U. Politècnica de Catalunya": "STICGNV",
    "UPC (Campus de Terrassa)": "TIN",
    "Universitat Pompeu Fabra": "HELKORPMT",
    "Universitat de Girona": "HSELKORDPMTIC",
    "Universitat de Lleida": "HSELKORDPMTIG",
    "Universitat Rovira i Virgili": "HSELKORDPMTIC",
    "U. de Extremadura (Badajoz)": "HSELKORDPMTIG",
    "U. de Extremadura (Cáceres)": "HSELKORDMTCV",
    "U. de Extremadura (Mérida)": "ELKORMT",
    "U. de Extremadura (Plasencia)": "ELKORMG",
    "Universidade da Coruña": "HSELKORDMTICNV",
    "Universidade da Coruña (Ferrol)": "ELKORMTIN",
    "U. de Santiago de Compostela": "HSELKORDPMTI",
    "U. de Santiago (Lugo)": "ELKORDMG",
    "Universidade de Vigo": "HSELKORDMTICV",
    "U. de Vigo (Ourense)": "HSELKORDMT",
    "U. de Vigo (Pontevedra)": "AELKORDMG",
    "Universidad de La Rioja": "HSELKORDMTIG",
    "Universidad Complutense de Madrid": "AHSELKORDPMT",
    "Universidad Autónoma de Madrid": "HSELKORDPMT",
    "Universidad Politécnica de Madrid": "STICGNV",
    "Universidad Carlos III de Madrid": "HSELKORTIN",
    "Universidad de Alcalá": "HSELKORDMTICV",
    "Universidad Rey Juan Carlos": "AHSELKORDPMTIN",
    "Universidad de Murcia": "AHSELKORDPMTI",
    "U. Politécnica de Cartagena": "TICGNV",
    "Universidad Pública de Navarra": "HSELKORDMTIG",
    "Universitat de València": "HSELKORDPMTI",
    "U. Politècnica de València": "STICGNV",
    "U. Politècnica València (Alcoi)": "TI",
    "U. Politècnica València (Gandia)": "ST",
    "Universitat d'Alacant": "HSELKORDPMTICV",
    "Universitat Jaume I": "HSELKORDPMTI",
    "Universidad Miguel Hernández": "ASELKORPMTIG",
    "U. del País Vasco (Bizkaia)": "AHSELKORDPMTICNV",
    "U. del País Vasco (Gipuzkoa)": "HSELKORDPMTIC",
    "U. del País Vasco (Araba)": "HSELKORDMTI",
    "Universidad de Granada (Ceuta)": "ELKORDM",
    "Universidad de Granada (Melilla)": "ELKORDM",
    # private universities
    "Universidad Loyola Andalucía": "ELKORDPTI",
    "Universidad CEU Fernando III": "ELKD",
    "Universidad San Jorge": "ELKORDPMTC",
    "Universidad Europea de Canarias": "ELKORDPT",
    "U. Fernando Pessoa Canarias": "ELKORDP",
    "Universidad del Atlántico Medio": "ELKORDP",
    "U. Europea del Atlántico": "ELKORDTI",
    "U. Pontificia de Salamanca": "HELKORDPMT",
    "Universidad Católica de Ávila": "ELKORDPTG",
    "IE Universidad": "ELKPCT",
    "U. Europea Miguel de Cervantes": "ELKORDP",
    "Universitat Ramon Llull": "ELKORDPMTIC",
    "UVic - U. Central de Catalunya": "SELKORDPMTI",
    "U. Internacional de Catalunya": "HELKORDPMC",
    "Universitat Abat Oliba CEU": "HELKORDP",
    "U. Intercontinental de la Empresa": "E",
    "Universidad Pontificia Comillas": "HELKORDPMTI",
    "Universidad San Pablo CEU": "HELKORDPMTIC",
    "Universidad Europea de Madrid": "AELKORDPMTICV",
    "Universidad Francisco de Vitoria": "AHELKORDPMTIC",
    "Universidad Nebrija": "AHELKORDPMTIC",
    "Universidad Alfonso X el Sabio": "ELKORDPMTICV",
    "Universidad Camilo José Cela": "AELKORDPMTC",
    "CUNEF Universidad": "EL",
    "Universidad Villanueva": "ELKDP",
    "ESIC Universidad": "EK",
    "U. Diseño, Innovación y Tecnología": "AT",
    "U. Católica San Antonio de Murcia": "SELKORDPMTICV",
    "Universidad de Navarra": "HSELKORDPMTIC",
    "U. Cardenal Herrera CEU": "AELKORDPMC",
    "U. Católica de Valencia": "HSELKORDPM",
    "Universidad Europea de Valencia": "ELKORDPMTC",
    "Universidad de Deusto": "HELKORDPTI",
    "Mondragon Unibertsitatea": "ELKORDTI",
    "EUNEIZ Universidad": "ERD",
    # universities at a distance
    "Universitat Oberta de Catalunya": "HELKORDPT",
    "U. Nac. de Educación a Distancia": "HSELKORDPTI",
    "U. Internacional de La Rioja": "HELKORDPT",
    "Universidad a Distancia de Madrid": "ELKORDPT",
    "U. Internacional de Valencia": "HELKORDPT",
    "Universidad Isabel I": "HELKORDPT",
}

# The polytechnic universities (engineering, architecture and the sciences they rest on).
POLYTECHNIC = {
    "U. Politècnica de Catalunya", "UPC (Campus de Terrassa)", "Universidad Politécnica de Madrid",
    "U. Politécnica de Cartagena", "U. Politècnica de València", "U. Politècnica València (Alcoi)",
    "U. Politècnica València (Gandia)",
}
# Degrees of another field that a polytechnic teaches.
POLYTECHNIC_TOO = {"Medios Audiovisuales", "Diseño y Tecnologías Creativas"}

# At a distance, the sciences, engineering, tourism and sport only in these degrees (no
# laboratory, workshop or field work that needs a campus).
DISTANCE_OK = {
    "Matemáticas", "Física", "Química", "Estadística", "Ciencia de Datos", "Ciencias Ambientales",
    "Ingeniería Informática", "Ingeniería del Software", "Ingeniería de la Ciberseguridad",
    "Ingeniería de Tecnologías de la Información", "Sistemas de Información",
    "Ingeniería de Datos e Inteligencia Artificial", "Diseño y Desarrollo de Videojuegos",
    "Ingeniería en Tecnologías Industriales", "Ingeniería Mecánica", "Ingeniería Eléctrica",
    "Ingeniería Electrónica Industrial y Automática", "Ingeniería de Organización Industrial",
    "Diseño y Creación Digital", "Multimedia", "Ciencia de Datos Aplicada",
    "Turismo", "Turismo y Gestión del Ocio", "Dirección Hotelera",
}
DISTANCE_LIMITED = set("SITR")

# Degrees taught only at these universities (those with the faculty or school).
AT = {
    "Medicina": [
        "Universidad de Almería", "Universidad de Cádiz", "Universidad de Córdoba",
        "Universidad de Granada", "Universidad de Málaga", "Universidad de Sevilla",
        "Universidad de Zaragoza", "Universidad de Oviedo", "Universitat de les Illes Balears",
        "Universidad de La Laguna", "U. de Las Palmas de Gran Canaria", "Universidad de Cantabria",
        "U. Castilla-La Mancha (Albacete)", "U. Castilla-La Mancha (C. Real)",
        "Universidad de Salamanca", "Universidad de Valladolid", "Universitat de Barcelona",
        "Universitat Autònoma de Barcelona", "Universitat Pompeu Fabra", "Universitat de Girona",
        "Universitat de Lleida", "Universitat Rovira i Virgili", "U. de Extremadura (Badajoz)",
        "U. de Santiago de Compostela", "Universidad Complutense de Madrid",
        "Universidad Autónoma de Madrid", "Universidad de Alcalá", "Universidad Rey Juan Carlos",
        "Universidad de Murcia", "Universitat de València", "Universitat Jaume I",
        "Universidad Miguel Hernández", "U. del País Vasco (Bizkaia)", "Universidad de Navarra",
        "Universidad San Pablo CEU", "Universidad Europea de Madrid",
        "Universidad Francisco de Vitoria", "Universidad Alfonso X el Sabio",
        "U. Católica San Antonio de Murcia", "U. Cardenal Herrera CEU", "U. Católica de Valencia",
        "U. Internacional de Catalunya", "UVic - U. Central de Catalunya",
    ],
    "Odontología": [
        "Universidad de Granada", "Universidad de Sevilla", "Universidad de Oviedo",
        "Universitat de Barcelona", "U. de Santiago de Compostela",
        "Universidad Complutense de Madrid", "Universidad Rey Juan Carlos", "Universidad de Murcia",
        "Universitat de València", "U. del País Vasco (Bizkaia)", "Universidad de Salamanca",
        "Universidad San Pablo CEU", "Universidad Europea de Madrid",
        "Universidad Alfonso X el Sabio", "U. Católica San Antonio de Murcia",
        "U. Cardenal Herrera CEU", "U. Internacional de Catalunya",
    ],
    "Veterinaria": [
        "Universidad de Córdoba", "Universidad de Zaragoza", "Universidad de León",
        "Universidad Complutense de Madrid", "Universidad de Murcia", "U. de Extremadura (Cáceres)",
        "U. de Santiago (Lugo)", "U. de Las Palmas de Gran Canaria",
        "Universitat Autònoma de Barcelona", "U. Cardenal Herrera CEU",
        "Universidad Alfonso X el Sabio",
    ],
    "Farmacia": [
        "Universidad de Granada", "Universidad de Sevilla", "Universidad de Salamanca",
        "Universidad Complutense de Madrid", "Universidad de Alcalá", "Universitat de Barcelona",
        "Universitat de València", "U. de Santiago de Compostela", "U. del País Vasco (Araba)",
        "Universidad de Navarra", "Universidad Miguel Hernández", "Universidad de La Laguna",
        "U. Castilla-La Mancha (Albacete)", "Universidad San Pablo CEU", "U. Cardenal Herrera CEU",
        "Universidad Alfonso X el Sabio", "U. Católica San Antonio de Murcia",
        "Universidad Europea de Madrid", "Universidad San Jorge",
    ],
    "Podología": [
        "Universidad de Sevilla", "Universidad de Málaga", "Universidad Complutense de Madrid",
        "Universitat de Barcelona", "Universidade da Coruña (Ferrol)",
        "U. de Extremadura (Plasencia)", "Universitat de València", "Universidad Miguel Hernández",
        "U. Católica San Antonio de Murcia",
    ],
    "Óptica y Optometría": [
        "Universidad de Granada", "Universidad de Sevilla", "Universidad Complutense de Madrid",
        "U. de Santiago de Compostela", "Universidad de Murcia", "Universitat de València",
        "Universitat d'Alacant", "Universidad de Zaragoza", "Universidad Europea de Madrid",
    ],
    "Óptica y Optometría Clínica": ["Universidad Europea de Madrid"],
    "Bellas Artes": [
        "Universidad de Granada", "Universidad de Sevilla", "Universidad de Málaga",
        "Universidad de La Laguna", "Universitat de Barcelona", "Universidad Complutense de Madrid",
        "Universidad Rey Juan Carlos", "Universidad de Salamanca", "Universidad de Murcia",
        "U. Castilla-La Mancha (Cuenca)", "U. de Zaragoza (Teruel)", "U. de Vigo (Pontevedra)",
        "U. del País Vasco (Bizkaia)", "Universidad Miguel Hernández",
        "Universidad Francisco de Vitoria", "Universidad Nebrija",
    ],
    "Filología Catalana": [
        "Universitat de Barcelona", "Universitat Autònoma de Barcelona", "Universitat de Girona",
        "Universitat de Lleida", "Universitat Rovira i Virgili", "Universitat de les Illes Balears",
        "Universitat de València", "Universitat d'Alacant", "Universitat Jaume I",
    ],
    "Filología Gallega": [
        "U. de Santiago de Compostela", "Universidade da Coruña", "Universidade de Vigo",
    ],
    "Estudios Vascos": ["U. del País Vasco (Araba)"],
    "Fundamentos de la Arquitectura": [
        "Universidad Politécnica de Madrid", "U. Politècnica de Catalunya",
        "U. Politècnica de València", "Universidad de Sevilla", "Universidad de Granada",
        "Universidad de Málaga", "Universidad de Valladolid", "Universidade da Coruña",
        "U. del País Vasco (Gipuzkoa)", "Universidad de Navarra", "Universidad de Alcalá",
        "U. Castilla-La Mancha (Toledo)", "Universitat d'Alacant", "U. Politécnica de Cartagena",
        "U. de Las Palmas de Gran Canaria", "Universitat de Girona", "Universitat Rovira i Virgili",
        "Universidad San Pablo CEU", "Universidad Europea de Madrid",
        "Universidad Francisco de Vitoria", "Universidad Camilo José Cela", "Universidad Nebrija",
        "Universitat Ramon Llull", "U. Internacional de Catalunya", "U. Cardenal Herrera CEU",
        "Universidad San Jorge", "IE Universidad", "U. Católica San Antonio de Murcia",
    ],
    "Ciencias del Mar": [
        "Universidad de Cádiz", "U. de Las Palmas de Gran Canaria", "Universidade de Vigo",
        "Universitat d'Alacant", "Universitat de Barcelona", "U. Católica de Valencia",
    ],
    "Náutica y Transporte Marítimo": [
        "Universidad de Cádiz", "Universidad de La Laguna", "Universidad de Cantabria",
        "U. Politècnica de Catalunya", "Universidade da Coruña", "U. del País Vasco (Bizkaia)",
        "Universidad de Oviedo",
    ],
    "Ingeniería Marina": [
        "Universidad de Cádiz", "Universidad de La Laguna", "Universidad de Cantabria",
        "U. Politècnica de Catalunya", "Universidade da Coruña", "U. del País Vasco (Bizkaia)",
        "Universidad de Oviedo",
    ],
    "Ingeniería Marítima": ["Universidad de Cádiz", "U. Politécnica de Cartagena"],
}
AT["Tecnología Farmacéutica"] = AT["Farmacia"]
AT["Ciencia y Salud Animal"] = AT["Veterinaria"]

# Universities in provinces without a coast: no degree of the sea is taught there.
INLAND_REGIONS = {2, 7, 8, 10, 12, 13, 15}
INLAND = {
    "Universidad de Córdoba", "Universidad de Jaén", "Universidad de Jaén (Linares)",
    "Universidad de Sevilla", "Universidad Pablo de Olavide", "Universidad Loyola Andalucía",
    "Universidad CEU Fernando III", "Universitat de Lleida", "U. de Vigo (Ourense)",
    "U. del País Vasco (Araba)", "EUNEIZ Universidad",
}
SEA = {"Ciencias del Mar", "Náutica y Transporte Marítimo", "Ingeniería Marina",
       "Ingeniería Marítima", "Ingeniería en Propulsión y Servicios del Buque"}

# Cut-off marks in tenths (a mark of 5.0 is 50): the usual level of each degree where it is in
# demand; others take BASE_MARK of their sub-area.
BASE_MARK = {"med": 96, "enf": 92, "psi": 86, "far": 84, "fis": 80, "vid": 84, "tie": 62,
             "aer": 84, "tic": 76, "ind": 72, "civ": 62, "arq": 70, "agr": 55, "eco": 68,
             "der": 70, "edu": 74, "com": 76, "soc": 60, "tur": 64, "art": 72, "his": 60,
             "len": 62, "hum": 58}
DEGREE_MARK = {
    "Medicina": 128, "Odontología": 116, "Ciencias Biomédicas": 118,
    "Biomedicina Básica y Experimental": 118, "Biotecnología": 116, "Bioquímica": 112,
    "Matemáticas y Física": 130, "Física": 116, "Matemáticas": 110, "Ingeniería Física": 118,
    "Nanociencia y Nanotecnología": 118, "Ingeniería Aeroespacial": 116,
    "Ingeniería Biomédica": 112, "Veterinaria": 116, "Fisioterapia": 112, "Enfermería": 108,
    "Psicología": 94, "Farmacia": 100, "Filosofía, Política y Economía": 118,
    "Relaciones Internacionales": 106, "Traducción e Interpretación": 98, "Genética": 114,
    "Neurociencia": 112, "Ciencias de la Actividad Física y del Deporte": 96,
    "Ingeniería de Datos e Inteligencia Artificial": 116, "Inteligencia Artificial": 116,
    "Ciencia de Datos": 112, "Criminología": 96, "Terapia Ocupacional": 80, "Logopedia": 84,
    "Podología": 82, "Óptica y Optometría": 66, "Óptica y Optometría Clínica": 66,
    "Náutica y Transporte Marítimo": 54, "Ingeniería Marina": 54, "Ingeniería Marítima": 56,
    "Piloto de Aviación Comercial y Operaciones Aéreas": 64, "Paramedicina": 76,
    "Nutrición Humana y Dietética": 86, "Tecnología Farmacéutica": 80,
    "Ciencia y Salud Animal": 80, "Ciencias Gastronómicas y Nutrición": 70,
}
# Degrees whose marks may pass 11.0 (most stay between 5 and 10).
HIGH_DEMAND = {d for d, m in DEGREE_MARK.items() if m >= 96}
