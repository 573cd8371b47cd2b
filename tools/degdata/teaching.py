# Where each of the first degrees may be taught, and how high its cut-off marks run.
#
# A university teaches a degree of a field only if it has a faculty or school of that field
# (FIELDS, by line name of "lugar"); a few degrees are taught only at the universities named
# in AT (the faculties of Medicine, Dentistry, Veterinary Science and Pharmacy, the schools of
# Architecture and of the sea); degrees of a regional language, the sea or a local industry
# keep to their regions (ONLY_IN in gen.py). The degrees a counsellor knows are taught where
# OFFER says; which of the possible universities teaches any other degree is drawn.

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
        "Universidad Alfonso X el Sabio", "U. Católica de Valencia",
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
    "Periodismo": 90, "Comunicación Audiovisual": 88, "Derecho": 84,
    "Administración y Dirección de Empresas": 80, "Economía": 82, "Ingeniería Informática": 90,
    "Ingeniería en Tecnologías Industriales": 94, "Maestro en Educación Primaria": 84,
    "Maestro en Educación Infantil": 80,
}
# Degrees whose marks keep to a narrower range than the high-demand ones (tenths).
MARK_RANGE = {"Medicina": (121, 137)}
# Degrees whose marks may pass 11.0 (most stay between 5 and 10).
HIGH_DEMAND = {d for d, m in DEGREE_MARK.items() if m >= 96}

# Short keys of the universities in the table of known offers below.
KEY = {
    "UAL": "Universidad de Almería", "UCA": "Universidad de Cádiz", "UCO": "Universidad de Córdoba",
    "UGR": "Universidad de Granada", "UHU": "Universidad de Huelva", "UJA": "Universidad de Jaén",
    "UJA-L": "Universidad de Jaén (Linares)", "UMA": "Universidad de Málaga",
    "US": "Universidad de Sevilla", "UPO": "Universidad Pablo de Olavide",
    "UZ": "Universidad de Zaragoza", "UZ-H": "U. de Zaragoza (Huesca)", "UZ-T": "U. de Zaragoza (Teruel)",
    "UNIOVI": "Universidad de Oviedo", "UIB": "Universitat de les Illes Balears",
    "ULL": "Universidad de La Laguna", "ULPGC": "U. de Las Palmas de Gran Canaria",
    "UC": "Universidad de Cantabria", "UCLM-AB": "U. Castilla-La Mancha (Albacete)",
    "UCLM-CR": "U. Castilla-La Mancha (C. Real)", "UCLM-CU": "U. Castilla-La Mancha (Cuenca)",
    "UCLM-TO": "U. Castilla-La Mancha (Toledo)", "UCLM-TA": "U. Castilla-La Mancha (Talavera)",
    "UAH-GU": "U. de Alcalá (Guadalajara)", "UBU": "Universidad de Burgos",
    "ULE": "Universidad de León", "ULE-P": "U. de León (Ponferrada)", "USAL": "Universidad de Salamanca",
    "USAL-Z": "U. de Salamanca (Zamora)", "USAL-AV": "U. de Salamanca (Ávila)",
    "UVA": "Universidad de Valladolid", "UVA-P": "U. de Valladolid (Palencia)",
    "UVA-SG": "U. de Valladolid (Segovia)", "UVA-SO": "U. de Valladolid (Soria)",
    "UB": "Universitat de Barcelona", "UAB": "Universitat Autònoma de Barcelona",
    "UPC": "U. Politècnica de Catalunya", "UPC-T": "UPC (Campus de Terrassa)",
    "UPF": "Universitat Pompeu Fabra", "UdG": "Universitat de Girona", "UdL": "Universitat de Lleida",
    "URV": "Universitat Rovira i Virgili", "UOC": "Universitat Oberta de Catalunya",
    "UEX-BA": "U. de Extremadura (Badajoz)", "UEX-CC": "U. de Extremadura (Cáceres)",
    "UEX-ME": "U. de Extremadura (Mérida)", "UEX-PL": "U. de Extremadura (Plasencia)",
    "UDC": "Universidade da Coruña", "UDC-F": "Universidade da Coruña (Ferrol)",
    "USC": "U. de Santiago de Compostela", "USC-L": "U. de Santiago (Lugo)",
    "UVIGO": "Universidade de Vigo", "UVIGO-OU": "U. de Vigo (Ourense)",
    "UVIGO-PO": "U. de Vigo (Pontevedra)", "UR": "Universidad de La Rioja",
    "UCM": "Universidad Complutense de Madrid", "UAM": "Universidad Autónoma de Madrid",
    "UPM": "Universidad Politécnica de Madrid", "UC3M": "Universidad Carlos III de Madrid",
    "UAH": "Universidad de Alcalá", "URJC": "Universidad Rey Juan Carlos",
    "UNED": "U. Nac. de Educación a Distancia", "UM": "Universidad de Murcia",
    "UPCT": "U. Politécnica de Cartagena", "UPNA": "Universidad Pública de Navarra",
    "UV": "Universitat de València", "UPV": "U. Politècnica de València",
    "UPV-AL": "U. Politècnica València (Alcoi)", "UPV-GA": "U. Politècnica València (Gandia)",
    "UA": "Universitat d'Alacant", "UJI": "Universitat Jaume I", "UMH": "Universidad Miguel Hernández",
    "EHU-BI": "U. del País Vasco (Bizkaia)", "EHU-GI": "U. del País Vasco (Gipuzkoa)",
    "EHU-AR": "U. del País Vasco (Araba)", "UGR-CE": "Universidad de Granada (Ceuta)",
    "UGR-ME": "Universidad de Granada (Melilla)",
    "LOYOLA": "Universidad Loyola Andalucía", "CEU-F3": "Universidad CEU Fernando III",
    "USJ": "Universidad San Jorge", "UEC": "Universidad Europea de Canarias",
    "UFPC": "U. Fernando Pessoa Canarias", "UNIAM": "Universidad del Atlántico Medio",
    "UNEAT": "U. Europea del Atlántico", "UPSA": "U. Pontificia de Salamanca",
    "UCAV": "Universidad Católica de Ávila", "IE": "IE Universidad",
    "UEMC": "U. Europea Miguel de Cervantes", "URL": "Universitat Ramon Llull",
    "UVIC": "UVic - U. Central de Catalunya", "UIC": "U. Internacional de Catalunya",
    "UAO": "Universitat Abat Oliba CEU", "UIE": "U. Intercontinental de la Empresa",
    "COMILLAS": "Universidad Pontificia Comillas", "USPCEU": "Universidad San Pablo CEU",
    "UEM": "Universidad Europea de Madrid", "UFV": "Universidad Francisco de Vitoria",
    "NEBRIJA": "Universidad Nebrija", "UAX": "Universidad Alfonso X el Sabio",
    "UCJC": "Universidad Camilo José Cela", "CUNEF": "CUNEF Universidad",
    "VILLANUEVA": "Universidad Villanueva", "ESIC": "ESIC Universidad",
    "UDIT": "U. Diseño, Innovación y Tecnología", "UCAM": "U. Católica San Antonio de Murcia",
    "UNAV": "Universidad de Navarra", "UCHCEU": "U. Cardenal Herrera CEU",
    "UCV": "U. Católica de Valencia", "UEV": "Universidad Europea de Valencia",
    "DEUSTO": "Universidad de Deusto", "MONDRAGON": "Mondragon Unibertsitatea",
    "EUNEIZ": "EUNEIZ Universidad", "UNIR": "U. Internacional de La Rioja",
    "UDIMA": "Universidad a Distancia de Madrid", "VIU": "U. Internacional de Valencia",
    "UI1": "Universidad Isabel I",
}

# The degrees a counsellor knows, with the universities (and campuses) that teach them under
# that name or its usual equivalent. Where it was not sure that a university teaches it, the
# university is left out. A degree listed here is taught exactly there; the others are drawn.
_TEACHER_TRAINING = (
    "UAL UCA UCO UGR UGR-CE UGR-ME UHU UJA UMA US UZ UZ-H UZ-T UNIOVI UIB ULL ULPGC UC UCLM-AB "
    "UCLM-CR UCLM-CU UCLM-TO UAH-GU UBU ULE USAL USAL-Z USAL-AV UVA UVA-P UVA-SG UVA-SO UB UAB "
    "UdG UdL URV UEX-BA UEX-CC UDC USC USC-L UVIGO-OU UVIGO-PO UR UCM UAM UAH URJC UM UPNA UV "
    "UA UJI EHU-BI EHU-GI EHU-AR UNIR VIU UI1 UCAM UCV UCHCEU UFV UEM USPCEU UCJC COMILLAS "
    "VILLANUEVA URL UIC UVIC UAO DEUSTO MONDRAGON LOYOLA USJ UPSA UCAV UEMC")
OFFER = {
    # sciences
    "Matemáticas": "UAL UCA UGR UMA US UZ UNIOVI UIB ULL UC USAL UVA UB UAB UPC UEX-BA UDC "
                   "USC UR UCM UAM URJC UNED UM UV UA EHU-BI",
    "Física": "UGR US UZ UNIOVI UIB ULL UC USAL UVA UB UAB UEX-BA USC UCM UAM UNED UM UV EHU-BI",
    "Química": "UAL UCA UCO UGR UHU UJA UMA US UZ UNIOVI UIB ULL UCLM-CR UBU USAL UVA UB UAB "
               "UdG URV UEX-BA UDC USC UVIGO UR UCM UAM UAH UNED UM UV UA UJI EHU-BI URL UNAV",
    "Biología": "UCO UGR UJA UMA US UNIOVI UIB ULL ULE USAL UB UAB UdG UEX-BA UDC USC UVIGO UCM "
                "UAM UAH UM UV UA EHU-BI UNAV",
    "Bioquímica": "UCO UGR UMA US USAL UB UAB UEX-BA UCM UAM UM UNAV",
    "Biotecnología": "UAL UCA UPO UZ UNIOVI ULE USAL UB UAB UdL UPM UPV UMH UVIC UFV UEM UCAM UCV",
    "Geología": "UGR UHU UZ UNIOVI USAL UB UAB UCM EHU-BI",
    "Ciencias Ambientales": "UAL UCA UCO UGR UHU UJA UMA UPO UCLM-TO ULE USAL UB UAB UdG "
                            "UVIGO-OU UCM UAM UAH URJC UNED UM UV UMH UPV-GA EHU-BI",
    "Estadística": "UGR US UVA USAL UB UPC UEX-BA",
    "Óptica y Optometría": "UGR US UZ UVA UPC-T USC UCM UM UV UA UEM",
    # engineering and architecture
    "Ingeniería Informática": (
        "UAL UCA UCO UGR UHU UJA UMA US UZ UNIOVI UIB ULL ULPGC UC UCLM-AB UCLM-CR UBU ULE USAL "
        "UVA UB UAB UPC UPF UdG UdL URV UOC UEX-CC UDC USC UVIGO-OU UR UCM UAM UPM UC3M UAH URJC "
        "UNED UM UPNA UV UPV UA UJI EHU-BI EHU-GI DEUSTO MONDRAGON URL UVIC UEM UAX UFV NEBRIJA "
        "UPSA UCAM USJ UNIR UDIMA"),
    "Ingeniería en Tecnologías Industriales": (
        "UCA UGR UJA UMA US UZ UNIOVI UC UCLM-CR UVA UPC UEX-BA UVIGO UPM UC3M UNED UPCT UPNA UPV "
        "UJI EHU-BI COMILLAS UNAV DEUSTO UEM UAX"),
    "Ingeniería Mecánica": (
        "UAL UCA UCO UHU UJA UJA-L UMA US UZ UNIOVI ULL ULPGC UC UCLM-CR UBU ULE UVA UPC UPC-T "
        "UdG UdL URV UEX-BA UDC-F UVIGO UR UPM UC3M URJC UNED UPCT UPNA UPV UPV-AL UJI UMH EHU-BI "
        "EHU-GI EHU-AR DEUSTO MONDRAGON UNAV UEM UAX NEBRIJA"),
    "Ingeniería Eléctrica": (
        "UAL UCA UHU UJA UJA-L UMA US UZ UNIOVI ULPGC UC UCLM-CR ULE UVA UPC UPC-T URV UEX-BA "
        "UDC-F UVIGO UPM UC3M UNED UPCT UPNA UPV UJI EHU-BI"),
    "Ingeniería Electrónica Industrial y Automática": (
        "UAL UCA UCO UHU UJA UJA-L UMA US UZ UNIOVI ULL ULPGC UC UBU ULE UVA UPC UPC-T UdG "
        "UdL URV UEX-BA UDC-F UVIGO UR UPM UC3M UAH URJC UNED UPCT UPV UPV-AL UJI UMH EHU-BI "
        "EHU-GI EHU-AR DEUSTO MONDRAGON UNAV UEM UAX NEBRIJA"),
    "Ingeniería Química": (
        "UAL UCA UCO UGR UHU UMA US UZ UNIOVI UC UCLM-CR UBU USAL UVA UB UPC URV UEX-BA USC UCM "
        "UAM UPM URJC UM UV UPV UA UJI EHU-BI URL"),
    "Ingeniería de Organización Industrial": "UMA US UZ UBU UVA UVIGO UPM UPV UPV-AL EHU-BI",
    "Ingeniería de Tecnologías de Telecomunicación": (
        "UGR UMA US UZ UNIOVI ULPGC UC UCLM-CU UVA UPC UVIGO UDC UPM UC3M UAH URJC UAM UPCT UPNA "
        "UPV EHU-BI COMILLAS DEUSTO URL"),
    "Ingeniería del Software": "UMA UEX-CC UCM UPM URJC",
    "Ingeniería de la Energía": "UPC UVIGO UPM URJC EHU-BI",
    "Ingeniería en Diseño Industrial": (
        "UCA UMA UZ UVA UPC-T UdG UEX-BA UDC-F UPM UPV UJI EHU-BI MONDRAGON"),
    "Ingeniería Biomédica": "UB UPC UPF UPM UC3M UNAV UEM",
    "Ingeniería Civil": (
        "UCA UCO UGR UJA-L UMA US UNIOVI ULPGC UC UCLM-CR UBU UPC UEX-CC UDC UPM UPCT UPV UA "
        "EHU-BI UEM UAX UCAM"),
    "Tecnología de la Ingeniería Civil": "UDC",
    "Ingeniería Aeroespacial": "UCA US ULE UPC-T UVIGO-OU UPM UC3M UPV UEM UAX",
    "Ingeniería Naval y Oceánica": "UCA UDC-F UPM UPCT",
    "Ingeniería Forestal y del Medio Natural": "UCO UHU UNIOVI ULE-P UVA-P UdL UEX-PL USC-L "
                                                "UVIGO-PO UPM UPV",
    "Arquitectura Técnica y Edificación": (
        "UGR US ULL UBU USAL-Z UPC UdG UEX-CC UDC UPM UAH-GU UPCT UPV UA EHU-AR UEM UCAM"),
    # health
    "Enfermería": (
        "UAL UCA UCO UGR UGR-CE UGR-ME UHU UJA UMA US UZ UZ-H UZ-T UNIOVI UIB ULL ULPGC UC "
        "UCLM-AB UCLM-CR UCLM-CU UCLM-TO UCLM-TA UAH-GU UBU ULE ULE-P USAL USAL-Z USAL-AV UVA "
        "UVA-P UVA-SO UB UAB UdG UdL URV UEX-BA UEX-CC UEX-ME UEX-PL UDC UDC-F USC USC-L UVIGO "
        "UVIGO-OU UVIGO-PO UR UCM UAM UAH URJC UM UPNA UV UA UJI EHU-BI EHU-GI EHU-AR UNAV UCAM "
        "UCHCEU UCV UEM UEV UFV UAX USPCEU COMILLAS UIC URL UVIC USJ UPSA NEBRIJA"),
    "Fisioterapia": (
        "UAL UCA UGR UGR-ME UJA UMA US UZ UIB ULPGC UCLM-TO ULE-P USAL UVA-SO UB URV UEX-BA UDC "
        "USC UVIGO-PO UCM URJC UAH UM UV UMH UCAM UCHCEU UCV UEM UEV UFV UAX USPCEU UCJC COMILLAS "
        "UIC URL UVIC USJ UPSA"),
    "Psicología": (
        "UAL UCA UCO UGR UHU UJA UMA US UZ-T UNIOVI UIB ULL USAL UB UAB UdG URV UOC "
        "UEX-BA USC UVIGO-OU UCM UAM URJC UNED UM UV UJI UMH EHU-GI UNAV UPSA UCAM UCV UEM UEV "
        "UFV UCJC COMILLAS URL UIC UVIC UAO DEUSTO LOYOLA USJ UEMC UNIR UDIMA VIU UI1 NEBRIJA "
        "UEC UFPC"),
    "Logopedia": "UMA UCLM-TA USAL UVA UB UAB UDC UCM UM UV URL UVIC UPSA UCV",
    "Terapia Ocupacional": "UGR UMA UZ UCLM-TA USAL UEX-CC UDC UCM URJC UMH UVIC UCAM UCV",
    "Nutrición Humana y Dietética": "UGR UB UCM UV UA EHU-AR UNAV UCAM UCHCEU UEM UAX USPCEU URL "
                                    "UVIC",
    # social and legal sciences
    "Derecho": (
        "UAL UCA UCO UGR UHU UJA UMA US UPO UZ UNIOVI UIB ULL ULPGC UC UCLM-AB UCLM-TO UBU ULE "
        "USAL UVA UB UAB UPF UdG UdL URV UOC UEX-CC UDC USC UVIGO-OU UR UCM UAM UC3M UAH URJC "
        "UNED UM UPNA UV UA UJI UMH EHU-GI LOYOLA CEU-F3 USJ UCAV IE URL UIC UAO COMILLAS "
        "USPCEU UEM UFV NEBRIJA UAX UCJC UDIMA CUNEF VILLANUEVA UCAM UNAV UCHCEU UCV UEV DEUSTO "
        "UNIR VIU UI1"),
    "Administración y Dirección de Empresas": (
        "UAL UCA UCO UGR UGR-CE UGR-ME UHU UJA UMA US UPO UZ UZ-H UZ-T UNIOVI UIB ULL ULPGC UC "
        "UCLM-AB UCLM-CR UCLM-CU UCLM-TO UCLM-TA UBU ULE USAL UVA UVA-SG UVA-SO UB UAB UPF UdG "
        "UdL URV UOC UEX-BA UDC USC USC-L UVIGO UVIGO-OU UR UCM UAM UC3M UAH URJC UNED UM UPCT "
        "UPNA UV UPV UPV-AL UA UJI UMH EHU-BI EHU-GI LOYOLA CEU-F3 USJ UEC UNEAT UPSA UCAV IE "
        "UEMC URL UVIC UIC UAO UIE COMILLAS USPCEU UEM UFV NEBRIJA UAX UCJC UDIMA CUNEF "
        "VILLANUEVA ESIC UCAM UNAV UCHCEU UCV UEV DEUSTO MONDRAGON UNIR VIU UI1"),
    "Economía": (
        "UAL UGR UMA US UZ UNIOVI UIB ULL ULPGC UC ULE USAL UVA UB UAB UPF UdG URV UEX-BA UDC USC "
        "UVIGO UCM UAM UC3M UAH URJC UNED UM UPNA UV UA UJI EHU-BI LOYOLA UNAV CUNEF IE"),
    "Turismo": (
        "UCA UGR UHU UJA UMA US UIB ULL ULPGC UCLM-CU UCLM-TA ULE UAB UdG URV UEX-CC UDC UVIGO-OU "
        "UCM URJC UV UA NEBRIJA UEM UNIR"),
    "Ciencias Políticas y de la Administración": "UGR USAL UB UAB UPF USC UCM UAM UC3M URJC "
                                                 "UNED UM UV EHU-BI",
    "Criminología": "UCO UMA US UB UAB UdG UOC UCLM-AB UCM URJC UNED UM UV UA EHU-GI UCAM UEM "
                    "UCJC NEBRIJA UNIR UDIMA VIU UI1",
    "Relaciones Internacionales": "UCM URJC COMILLAS USPCEU UFV NEBRIJA UEM UCJC LOYOLA URL",
    "Filosofía, Política y Economía": "UAM UC3M UPF UNAV",
    "Maestro en Educación Primaria": _TEACHER_TRAINING,
    "Maestro en Educación Infantil": _TEACHER_TRAINING,
    "Pedagogía": "UGR US USAL UB UAB UIB USC UCM UNED UM UV EHU-GI URL UPSA",
    "Educación Social": "UCO UGR UHU UMA UPO UIB UCLM-TA USAL UB UdG UdL URV UOC UEX-BA UDC "
                        "UVIGO-OU UCM UNED UM UV URL UVIC DEUSTO",
    "Ciencias de la Actividad Física y del Deporte": (
        "UGR UPO ULPGC UZ-H UCLM-TO ULE UVA-SG UB UdL UEX-CC UDC UVIGO-PO UAM UPM URJC UM "
        "UV UMH UPNA EHU-AR UCAM UCV UEM UEV UFV UCJC URL UVIC USJ UPSA UEMC DEUSTO EUNEIZ"),
    "Periodismo": (
        "UMA US UZ ULL UCLM-CU UVA-SG UAB UPF URV USC UCM UC3M URJC UM UV UJI UMH EHU-BI UNAV "
        "UCAM UCHCEU UEM UEV UFV USPCEU NEBRIJA UCJC VILLANUEVA URL UAO UIC UVIC UPSA CEU-F3 USJ"),
    "Comunicación Audiovisual": (
        "UGR UMA US USAL UB UAB UPF URV UEX-BA USC UVIGO-PO UCM UC3M URJC UM UV UPV-GA UJI UMH "
        "EHU-BI UNAV UCAM UCHCEU UEM UEV UFV USPCEU NEBRIJA UCJC URL UAO UIC UVIC UPSA USJ "
        "MONDRAGON"),
    "Publicidad y Relaciones Públicas": (
        "UCA UMA US UVA-SG UAB UPF UVIGO-PO UCM URJC UA UJI EHU-BI UCAM UCHCEU UEM UEV UFV USPCEU "
        "NEBRIJA UCJC ESIC URL UAO UIC UVIC UPSA USJ"),
    "Sociología": "UGR UPO UA USAL UB UAB UDC UCM UC3M UNED UPNA EHU-BI",
    "Trabajo Social": (
        "UAL UGR UHU UJA UMA US UPO UZ UNIOVI UIB ULL ULPGC UCLM-CU UCLM-TA ULE USAL UVA UB UdG "
        "UdL URV UDC USC UVIGO-OU UR UCM URJC UNED UM UPNA UV UA EHU-AR UCAM UCV COMILLAS URL "
        "UVIC UPSA DEUSTO"),
    # arts and humanities
    "Bellas Artes": "UGR US UMA ULL UB UCM URJC USAL UM UCLM-CU UZ-T UVIGO-PO EHU-BI UMH UPV UFV "
                    "NEBRIJA",
    "Conservación y Restauración de Bienes Culturales": "UGR US UB UCM UPV EHU-BI",
    "Historia": (
        "UAL UCA UCO UGR UHU UJA UMA US UZ UNIOVI UIB ULL UC ULE USAL UVA UB UAB UPF UdG UdL URV "
        "USC UVIGO-OU UCM UAM UAH UM UV UA UJI EHU-AR UNAV"),
    "Historia del Arte": "UCO UGR UMA US UZ UNIOVI UIB ULL ULE USAL UVA UB UAB UdG UEX-CC USC UCM "
                         "UAM UNED UM UV EHU-AR",
    "Filosofía": "UGR US UMA UZ UNIOVI UIB ULL USAL UVA UB UAB UdG USC UCM UAM UNED UM UV EHU-GI "
                 "UNAV UPSA",
    "Estudios Ingleses": (
        "UAL UCA UCO UGR UHU UJA UMA US UZ UNIOVI UIB ULL UCLM-CR USAL UVA UB UAB UEX-CC UDC USC "
        "UVIGO UR UCM UAM UAH UNED UM UV UA UJI EHU-AR"),
    "Filología Hispánica": (
        "UCA UCO UGR UHU UJA UMA US UZ UNIOVI UIB ULL ULE USAL UVA UB UAB UEX-CC USC UR UCM UAM "
        "UAH UNED UM UV UA EHU-AR"),
    "Filología Clásica": "UCA UGR UMA US UZ UNIOVI ULL USAL UVA UB UAB UEX-CC USC UCM UAM UM UV "
                         "EHU-AR",
    "Traducción e Interpretación": "UCO UGR UMA UPO ULPGC USAL UVA-SO UAB UPF UVIC UVIGO UAM UM "
                                   "UA UJI EHU-AR COMILLAS UEM",
}
# Offers that the rules of the kinds of university would rule out but that exist.
POLYTECHNIC_EXCEPTIONS = {
    ("Bellas Artes", "U. Politècnica de València"),
    ("Conservación y Restauración de Bienes Culturales", "U. Politècnica de València"),
    ("Óptica y Optometría", "UPC (Campus de Terrassa)"),
    ("Ciencias de la Actividad Física y del Deporte", "Universidad Politécnica de Madrid"),
    ("Administración y Dirección de Empresas", "U. Politècnica de València"),
    ("Administración y Dirección de Empresas", "U. Politècnica València (Alcoi)"),
    ("Administración y Dirección de Empresas", "U. Politécnica de Cartagena"),
    ("Comunicación Audiovisual", "U. Politècnica València (Gandia)"),
}
for _degree, _keys in OFFER.items():
    assert len(set(_keys.split())) == len(_keys.split()), _degree
    OFFER[_degree] = [KEY[k] for k in _keys.split()]
# The faculties of the few degrees named in AT are known offers as well.
for _degree in ("Óptica y Optometría", "Bellas Artes"):
    AT[_degree] = OFFER[_degree]
