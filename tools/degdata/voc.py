# Professional certificates (certificados de profesionalidad) and basic vocational titles
# (Títulos Profesionales Básicos), by professional family 1..26 (order of fp.FAMILIES).
# Certificate names, families and levels are real; hours are rounded, illustrative values.
# Names and descriptions are in Castellano in every language folder.

# Groups of families of the certificates window ("certifica" lines 1-9), in the order of the
# icons that window draws: nature, office, arts, vehicles, food, people, industry, computing,
# hostelry. Every family is in exactly one group.
CERT_GROUPS = [
    ((3, 19, 22, 9), ("Agraria, mar, energía y medio ambiente", "Agrària, mar, energia i medi ambient", "Agraria, mar, enerxía e medio ambiente", "Nekazaritza, itsasoa, energia eta ingurumena")),
    ((2, 6), ("Administración y comercio", "Administració i comerç", "Administración e comercio", "Administrazioa eta merkataritza")),
    ((5, 4, 26, 24), ("Artes, artes gráficas, vidrio y textil", "Arts, arts gràfiques, vidre i tèxtil", "Artes, artes gráficas, vidro e téxtil", "Arteak, arte grafikoak, beira eta ehungintza")),
    ((25, 10, 17), ("Vehículos, fabricación e instalaciones", "Vehicles, fabricació i instal·lacions", "Vehículos, fabricación e instalacións", "Ibilgailuak, fabrikazioa eta instalazioak")),
    ((14, 20, 15), ("Alimentación, química y extractivas", "Alimentació, química i extractives", "Alimentación, química e extractivas", "Elikadura, kimika eta erauzketa")),
    ((21, 23, 12, 1), ("Salud, servicios a las personas y deporte", "Salut, serveis a les persones i esport", "Saúde, servizos ás persoas e deporte", "Osasuna, pertsonentzako zerbitzuak eta kirola")),
    ((7, 8, 18), ("Construcción, electricidad y madera", "Construcció, electricitat i fusta", "Construción, electricidade e madeira", "Eraikuntza, elektrizitatea eta zura")),
    ((16, 13), ("Informática, imagen y sonido", "Informàtica, imatge i so", "Informática, imaxe e son", "Informatika, irudia eta soinua")),
    ((11,), ("Hostelería y turismo", "Hostaleria i turisme", "Hostalaría e turismo", "Ostalaritza eta turismoa")),
]

# Requirement lines of "certificah": code, then the text (28 characters at most) in
# cas, val, gal, eus.
CERT_REQUIREMENTS = [
    ("1", ("Sin requisitos académicos", "Sense requisits acadèmics", "Sen requisitos académicos", "Ez da titulurik behar")),
    ("2", ("Título de Graduado en ESO", "Títol de Graduat en ESO", "Título de Graduado en ESO", "DBHko Graduatu titulua")),
    ("2", ("Certificado de nivel 1 o 2", "Certificat de nivell 1 o 2", "Certificado de nivel 1 ou 2", "1. edo 2. mailako ziurtagiri")),
    ("M", ("Prueba de acceso a FP medio", "Prova d'accés a FP mitjà", "Proba de acceso a FP medio", "LH erdi-mailako proba")),
    ("C", ("Competencias clave nivel 2", "Competències clau nivell 2", "Competencias clave nivel 2", "Gaitasun giltzarriak 2")),
    ("3", ("Título de Bachiller", "Títol de Batxiller", "Título de Bacharel", "Batxilergoko titulua")),
    ("3", ("Certificado de nivel 2 o 3", "Certificat de nivell 2 o 3", "Certificado de nivel 2 ou 3", "2. edo 3. mailako ziurtagiri")),
    ("S", ("Prueba de acceso a FP sup.", "Prova d'accés a FP sup.", "Proba de acceso a FP sup.", "LH goi-mailako proba")),
    ("U", ("Acceso a la universidad +25", "Accés a la universitat +25", "Acceso á universidade +25", "Unibertsitatera sarbidea +25")),
]

# The requirement codes of a certificate of each level.
LEVEL_CODES = {1: "1", 2: "2MC", 3: "3SU"}

# Certificates of family f: (name, level, hours, what it qualifies for).
C = {}
C[1] = [
    ("Socorrismo en instalaciones acuáticas", 2, 370, "Prevenir y atender accidentes en piscinas"),
    ("Socorrismo en espacios acuáticos naturales", 2, 420, "Vigilancia y rescate en playas, ríos y lagos"),
    ("Acondic. físico en sala de entrenamiento polivalente", 3, 590, "Programar y dirigir el entrenamiento en sala"),
    ("Acondicionamiento físico en grupo con soporte musical", 3, 570, "Dirigir sesiones colectivas con música"),
    ("Animación físico-deportiva y recreativa", 3, 590, "Organizar juegos y actividades recreativas"),
]
C[2] = [
    ("Op. auxiliares de servicios administrativos y generales", 1, 430, "Archivo, correspondencia y reprografía"),
    ("Actividades administrativas en la relación con el cliente", 2, 800, "Atención al cliente y gestión de documentos"),
    ("Actividades de gestión administrativa", 2, 880, "Gestión de compras, ventas, nóminas y tesorería"),
    ("Asistencia documental y de gestión en despachos y oficinas", 3, 800, "Apoyo a la dirección y gestión de documentos"),
    ("Gestión contable y gestión administrativa para auditoría", 3, 630, "Contabilidad y apoyo a la auditoría"),
    ("Financiación de empresas", 3, 630, "Análisis financiero y gestión de tesorería"),
]
C[3] = [
    ("Actividades auxiliares en agricultura", 1, 270, "Labores de cultivo, riego y recolección"),
    ("Act. aux. en viveros, jardines y centros de jardinería", 1, 270, "Producción de plantas y mantenimiento de jardines"),
    ("Instalación y mantenimiento de jardines y zonas verdes", 2, 470, "Implantar y conservar jardines y parques"),
    ("Agricultura ecológica", 2, 480, "Cultivos sin productos químicos de síntesis"),
    ("Jardinería y restauración del paisaje", 3, 590, "Proyectar y dirigir obras de jardinería"),
]
C[4] = [
    ("Reprografía", 1, 290, "Copia, escaneado y acabado de documentos"),
    ("Impresión digital", 2, 450, "Preparar e imprimir trabajos en equipos digitales"),
    ("Diseño de productos gráficos", 3, 730, "Crear folletos, carteles, envases y marcas"),
    ("Asistencia a la edición", 3, 450, "Preparar y revisar originales para su edición"),
]
C[5] = [
    ("Reparación de joyería", 2, 540, "Reparar y restaurar piezas de joyería"),
    ("Elaboración de obras de forja artesanal", 2, 510, "Trabajar el hierro en la fragua y el yunque"),
    ("Elaboración de artículos de platería", 2, 600, "Piezas de plata por técnicas artesanales"),
]
C[6] = [
    ("Actividades auxiliares de comercio", 1, 270, "Reposición, preparación de pedidos y atención"),
    ("Actividades auxiliares de almacén", 1, 210, "Recepción, colocación y expedición de mercancías"),
    ("Actividades de venta", 2, 590, "Venta y atención al cliente en comercios"),
    ("Actividades de gestión del pequeño comercio", 2, 500, "Dirigir un pequeño comercio propio"),
    ("Gestión comercial de ventas", 3, 670, "Organizar la fuerza de ventas"),
    ("Organización y gestión de almacenes", 3, 500, "Dirigir la logística de un almacén"),
    ("Marketing y compraventa internacional", 3, 750, "Comercio exterior y estudios de mercado"),
]
C[7] = [
    ("Op. auxiliares de albañilería de fábricas y cubiertas", 1, 320, "Ayudar en muros, tabiques y tejados"),
    ("Operaciones de hormigón", 1, 300, "Encofrados, armaduras y vertido de hormigón"),
    ("Fábricas de albañilería", 2, 520, "Levantar muros de ladrillo y bloque"),
    ("Pintura decorativa en construcción", 2, 490, "Pintura y revestimientos en edificios"),
    ("Control de proyectos y obras de construcción", 3, 630, "Planificar y controlar la ejecución de obras"),
]
C[8] = [
    ("Operaciones auxiliares de montaje de redes eléctricas", 1, 330, "Ayudar en el tendido de líneas y redes"),
    ("Montaje y mant. de instal. eléctricas de baja tensión", 2, 920, "Instalaciones eléctricas de viviendas y locales"),
    ("Montaje y mant. de infraestructuras de telecomunicaciones", 2, 540, "Antenas, telefonía y redes de los edificios"),
    ("Desarrollo de proyectos de instalaciones eléctricas", 3, 650, "Proyectar instalaciones eléctricas de edificios"),
]
C[9] = [
    ("Montaje y mant. de instalaciones solares fotovoltaicas", 2, 580, "Paneles solares para producir electricidad"),
    ("Montaje y mantenimiento de instalaciones solares térmicas", 2, 540, "Paneles solares para agua caliente"),
    ("Montaje y mantenimiento de redes de agua", 2, 480, "Redes de abastecimiento y saneamiento"),
    ("Eficiencia energética de edificios", 3, 510, "Auditorías y certificación energética"),
]
C[10] = [
    ("Operaciones auxiliares de fabricación mecánica", 1, 270, "Ayudar en el mecanizado y montaje de piezas"),
    ("Soldadura con electrodo revestido y TIG", 2, 640, "Soldar estructuras y tuberías de acero"),
    ("Soldadura oxigás y soldadura MIG/MAG", 2, 640, "Soldar chapas y perfiles metálicos"),
    ("Mecanizado por arranque de viruta", 2, 630, "Torno, fresadora y control numérico"),
    ("Producción en mecanizado, conformado y montaje mecánico", 3, 630, "Programar y controlar la producción mecánica"),
]
C[11] = [
    ("Operaciones básicas de cocina", 1, 350, "Preelaboración y cocinado sencillo"),
    ("Operaciones básicas de restaurante y bar", 1, 290, "Servicio sencillo de alimentos y bebidas"),
    ("Operaciones básicas de pisos en alojamientos", 1, 270, "Limpieza y arreglo de habitaciones"),
    ("Cocina", 2, 810, "Elaborar y presentar platos de cocina"),
    ("Repostería", 2, 500, "Elaborar postres y productos de pastelería"),
    ("Servicios de bar y cafetería", 2, 640, "Preparar y servir bebidas y comidas rápidas"),
    ("Servicios de restaurante", 2, 580, "Servicio de sala en restaurantes"),
    ("Recepción en alojamientos", 3, 630, "Reservas, recepción y atención de clientes"),
    ("Dirección en restauración", 3, 690, "Dirigir restaurantes y servicios de catering"),
]
C[12] = [
    ("Servicios auxiliares de peluquería", 1, 270, "Lavado, acondicionado y peinados sencillos"),
    ("Servicios auxiliares de estética", 1, 250, "Depilación mecánica y maquillaje sencillo"),
    ("Peluquería", 2, 630, "Corte, color y peinados"),
    ("Cuidados estéticos de manos y pies", 2, 300, "Manicura y pedicura"),
    ("Maquillaje integral", 3, 640, "Maquillaje social, escénico y de caracterización"),
    ("Tratamientos estéticos", 3, 720, "Tratamientos faciales y corporales"),
]
C[13] = [
    ("Operaciones de producción de laboratorio de imagen", 2, 420, "Revelado, positivado y tratamiento de imágenes"),
    ("Cámara de cine, vídeo y televisión", 3, 620, "Rodaje con cámara en cine, vídeo y televisión"),
    ("Animación musical y visual en vivo y en directo", 3, 500, "Sesiones de música e imagen en locales y eventos"),
    ("Desarrollo de productos audiovisuales multimedia", 3, 660, "Productos multimedia interactivos"),
]
C[14] = [
    ("Op. auxiliares de elaboración en la industria alimentaria", 1, 230, "Ayudar en la elaboración de alimentos"),
    ("Panadería y bollería", 2, 450, "Elaborar pan y productos de bollería"),
    ("Carnicería y elaboración de productos cárnicos", 2, 490, "Despiece de carne y embutidos"),
    ("Quesería", 2, 420, "Elaborar quesos y otros derivados lácteos"),
    ("Elaboración de vinos y licores", 2, 450, "Vinificación, destilados y licores"),
]
C[15] = [
    ("Colocación de piedra natural", 2, 440, "Revestir suelos y fachadas con piedra"),
    ("Sondeos", 2, 470, "Perforaciones para agua, minería y obras"),
    ("Excavación subterránea con explosivos", 2, 480, "Túneles y galerías con voladuras"),
]
C[16] = [
    ("Op. aux. de montaje y mant. de sistemas microinformáticos", 1, 330, "Montar equipos y conectar periféricos"),
    ("Sistemas microinformáticos", 2, 600, "Instalar y mantener ordenadores y redes"),
    ("Montaje y reparación de sistemas microinformáticos", 2, 600, "Reparar equipos y sustituir componentes"),
    ("Confección y publicación de páginas web", 2, 560, "Crear y publicar páginas web sencillas"),
    ("Desarrollo de aplicaciones con tecnologías web", 3, 590, "Programar aplicaciones web"),
    ("Programación de sistemas informáticos", 3, 590, "Programar componentes de sistemas"),
    ("Seguridad informática", 3, 500, "Proteger equipos, redes y datos"),
]
C[17] = [
    ("Op. de fontanería y calefacción-climatización doméstica", 1, 300, "Fontanería y calefacción de viviendas"),
    ("Montaje y mantenimiento de instalaciones frigoríficas", 2, 590, "Cámaras frigoríficas y equipos de frío"),
    ("Montaje y mantenimiento de instalaciones caloríficas", 2, 520, "Calderas y redes de calefacción"),
    ("Mantenimiento y montaje mecánico de equipo industrial", 2, 620, "Montar y mantener máquinas industriales"),
]
C[18] = [
    ("Trabajos de carpintería y mueble", 1, 360, "Mecanizado y montaje de piezas de madera"),
    ("Instalación de elementos de carpintería", 2, 460, "Puertas, ventanas y armarios"),
    ("Acabado de carpintería y mueble", 2, 430, "Lijado, tintado y barnizado"),
]
C[19] = [
    ("Pesca local", 1, 380, "Faenas de pesca en embarcaciones pequeñas"),
    ("Engorde de peces, crustáceos y cefalópodos", 2, 470, "Cría de especies marinas en piscifactorías"),
    ("Producción de alimento vivo", 2, 410, "Cultivo de algas y zooplancton para acuicultura"),
]
C[20] = [
    ("Op. auxiliares y de almacén en industrias y lab. químicos", 1, 260, "Apoyo en almacenes y laboratorios químicos"),
    ("Ensayos físicos y fisicoquímicos", 3, 590, "Ensayos de materiales y productos"),
    ("Análisis químico", 3, 650, "Análisis químicos e instrumentales"),
    ("Ensayos microbiológicos y biotecnológicos", 3, 600, "Ensayos con microorganismos"),
]
C[21] = [
    ("Transporte sanitario", 2, 560, "Conducir ambulancias y atender al paciente"),
    ("Atención sanitaria a múltiples víctimas y catástrofes", 2, 460, "Atención en emergencias colectivas"),
    ("Tanatopraxia", 3, 580, "Conservación y presentación de cadáveres"),
]
C[22] = [
    ("Limpieza en espacios abiertos e instalaciones industriales", 1, 270, "Limpieza de calles, parques e industrias"),
    ("Servicios para el control de plagas", 2, 370, "Desinfección, desinsectación y desratización"),
    ("Extinción de incendios y salvamento", 2, 590, "Bomberos forestales y de emergencias"),
    ("Vigilancia, seguridad privada y protección de personas", 2, 290, "Vigilancia de bienes y escolta de personas"),
]
C[23] = [
    ("Limpieza de superficies y mobiliario en edificios y locales", 1, 230, "Limpieza de oficinas, locales y edificios"),
    ("Empleo doméstico", 1, 200, "Tareas del hogar y atención a la familia"),
    ("Atención sociosanitaria a dependientes en instituciones", 2, 450, "Cuidado de personas en residencias y centros"),
    ("Atención sociosanitaria a dependientes en el domicilio", 2, 600, "Cuidado de personas en su casa"),
    ("Dinamización de tiempo libre educativo infantil y juvenil", 2, 310, "Monitor de tiempo libre"),
    ("Docencia de la formación profesional para el empleo", 3, 380, "Impartir cursos de formación para el empleo"),
]
C[24] = [
    ("Arreglos y adaptaciones de prendas y art. en textil y piel", 1, 350, "Arreglar y ajustar prendas"),
    ("Cortinaje y complementos de decoración", 2, 430, "Confeccionar y colocar cortinas y estores"),
    ("Patronaje de artículos de confección en textil y piel", 3, 530, "Crear y escalar patrones de prendas"),
]
C[25] = [
    ("Op. aux. de mantenimiento en electromecánica de vehículos", 1, 340, "Cambios de aceite, filtros y neumáticos"),
    ("Mantenimiento del motor y sus sistemas auxiliares", 2, 480, "Reparar motores de vehículos"),
    ("Pintura de vehículos", 2, 500, "Preparar y pintar carrocerías"),
    ("Conducción profesional de vehículos turismos y furgonetas", 2, 360, "Taxi, transporte de viajeros y reparto"),
]
C[26] = [
    ("Decoración y moldeado de vidrio", 2, 420, "Decorar y moldear piezas de vidrio"),
    ("Reproducción de moldes y preparación de pastas cerámicas", 2, 430, "Moldes de escayola y pastas para cerámica"),
]

# Basic vocational titles of family f (none in some families).
B = {
    1: ["Acceso y Conservación en Instalaciones Deportivas"],
    2: ["Servicios Administrativos"],
    3: ["Agro-jardinería y Composiciones Florales", "Actividades Agropecuarias", "Aprovechamientos Forestales"],
    4: ["Artes Gráficas"],
    5: [],
    6: ["Servicios Comerciales"],
    7: ["Reforma y Mantenimiento de Edificios"],
    8: ["Electricidad y Electrónica", "Instalaciones Electrotécnicas y Mecánica"],
    9: [],
    10: ["Fabricación y Montaje", "Fabricación de Elementos Metálicos"],
    11: ["Cocina y Restauración", "Alojamiento y Lavandería"],
    12: ["Peluquería y Estética"],
    13: [],
    14: ["Industrias Alimentarias", "Actividades de Panadería y Pastelería"],
    15: [],
    16: ["Informática y Comunicaciones", "Informática de Oficina"],
    17: ["Mantenimiento de Viviendas"],
    18: ["Carpintería y Mueble"],
    19: ["Actividades Marítimo-Pesqueras", "Mantenimiento de Embarcaciones Deportivas y de Recreo"],
    20: [],
    21: [],
    22: [],
    23: ["Actividades Domésticas y Limpieza de Edificios"],
    24: ["Tapicería y Cortinaje", "Arreglo y Reparación de Artículos Textiles y de Piel"],
    25: ["Mantenimiento de Vehículos"],
    26: ["Vidriería y Alfarería"],
}

# The basic titles in Valencian, Galician and Basque.
B_TRANSLATED = {
    "Acceso y Conservación en Instalaciones Deportivas": ("Accés i Conservació en Instal·lacions Esportives", "Acceso e Conservación en Instalacións Deportivas", "Kirol Instalazioetarako Sarbidea eta Kontserbazioa"),
    "Servicios Administrativos": ("Serveis Administratius", "Servizos Administrativos", "Administrazio Zerbitzuak"),
    "Agro-jardinería y Composiciones Florales": ("Agrojardineria i Composicions Florals", "Agroxardinaría e Composicións Florais", "Nekazaritza-lorezaintza eta Lore-konposizioak"),
    "Actividades Agropecuarias": ("Activitats Agropecuàries", "Actividades Agropecuarias", "Nekazaritza eta Abeltzaintza Jarduerak"),
    "Aprovechamientos Forestales": ("Aprofitaments Forestals", "Aproveitamentos Forestais", "Baso Aprobetxamenduak"),
    "Artes Gráficas": ("Arts Gràfiques", "Artes Gráficas", "Arte Grafikoak"),
    "Servicios Comerciales": ("Serveis Comercials", "Servizos Comerciais", "Merkataritza Zerbitzuak"),
    "Reforma y Mantenimiento de Edificios": ("Reforma i Manteniment d'Edificis", "Reforma e Mantemento de Edificios", "Eraikinen Berrikuntza eta Mantentze-lanak"),
    "Electricidad y Electrónica": ("Electricitat i Electrònica", "Electricidade e Electrónica", "Elektrizitatea eta Elektronika"),
    "Instalaciones Electrotécnicas y Mecánica": ("Instal·lacions Electrotècniques i Mecànica", "Instalacións Electrotécnicas e Mecánica", "Instalazio Elektroteknikoak eta Mekanika"),
    "Fabricación y Montaje": ("Fabricació i Muntatge", "Fabricación e Montaxe", "Fabrikazioa eta Muntaketa"),
    "Fabricación de Elementos Metálicos": ("Fabricació d'Elements Metàl·lics", "Fabricación de Elementos Metálicos", "Elementu Metalikoen Fabrikazioa"),
    "Cocina y Restauración": ("Cuina i Restauració", "Cociña e Restauración", "Sukaldaritza eta Jatetxe Zerbitzua"),
    "Alojamiento y Lavandería": ("Allotjament i Bugaderia", "Aloxamento e Lavandaría", "Ostatua eta Garbitegia"),
    "Peluquería y Estética": ("Perruqueria i Estètica", "Perruquería e Estética", "Ile-apainketa eta Estetika"),
    "Industrias Alimentarias": ("Indústries Alimentàries", "Industrias Alimentarias", "Elikagaien Industriak"),
    "Actividades de Panadería y Pastelería": ("Activitats de Fleca i Pastisseria", "Actividades de Panadaría e Pastelaría", "Okintza eta Gozogintza Jarduerak"),
    "Informática y Comunicaciones": ("Informàtica i Comunicacions", "Informática e Comunicacións", "Informatika eta Komunikazioak"),
    "Informática de Oficina": ("Informàtica d'Oficina", "Informática de Oficina", "Bulegoko Informatika"),
    "Mantenimiento de Viviendas": ("Manteniment d'Habitatges", "Mantemento de Vivendas", "Etxebizitzen Mantentze-lanak"),
    "Carpintería y Mueble": ("Fusteria i Moble", "Carpintaría e Moble", "Arotzeria eta Altzariak"),
    "Actividades Marítimo-Pesqueras": ("Activitats Maritimopesqueres", "Actividades Marítimo-Pesqueiras", "Itsas eta Arrantza Jarduerak"),
    "Mantenimiento de Embarcaciones Deportivas y de Recreo": ("Manteniment d'Embarcacions Esportives i d'Esbarjo", "Mantemento de Embarcacións Deportivas e de Recreo", "Kirol eta Aisialdiko Ontzien Mantentze-lanak"),
    "Actividades Domésticas y Limpieza de Edificios": ("Activitats Domèstiques i Neteja d'Edificis", "Actividades Domésticas e Limpeza de Edificios", "Etxeko Jarduerak eta Eraikinen Garbiketa"),
    "Tapicería y Cortinaje": ("Tapisseria i Cortinatge", "Tapizaría e Cortinaxe", "Tapizeria eta Gortinagintza"),
    "Arreglo y Reparación de Artículos Textiles y de Piel": ("Arranjament i Reparació d'Articles Tèxtils i de Pell", "Arranxo e Reparación de Artigos Téxtiles e de Pel", "Ehunezko eta Larruzko Artikuluen Konponketa"),
    "Mantenimiento de Vehículos": ("Manteniment de Vehicles", "Mantemento de Vehículos", "Ibilgailuen Mantentze-lanak"),
    "Vidriería y Alfarería": ("Vidrieria i Terrisseria", "Vidraría e Olaría", "Beiragintza eta Buztingintza"),
}

# The basic titles: their occupations (lines 1-5 of a subject block) and their own
# professional modules (the common ones are in "informa_l", section 9).
B_MODULES = {
    "Acceso y Conservación en Instalaciones Deportivas": (
        "Auxiliar de mantenimiento de instalaciones deportivas, taquillero, controlador de accesos, auxiliar de recepción en centros deportivos",
        ["Mantenimiento de instalaciones deportivas", "Atención a usuarios de instalaciones deportivas",
         "Control de accesos y seguridad en instalaciones", "Limpieza y desinfección de espacios deportivos",
         "Organización de materiales deportivos", "Primeros auxilios"]),
    "Servicios Administrativos": (
        "Auxiliar administrativo, ordenanza, auxiliar de archivo, grabador de datos, recepcionista, telefonista",
        ["Tratamiento informático de datos", "Aplicaciones básicas de ofimática",
         "Técnicas administrativas básicas", "Archivo y comunicación", "Atención al cliente",
         "Preparación de pedidos y venta de productos"]),
    "Agro-jardinería y Composiciones Florales": (
        "Peón de jardinería, peón de vivero, auxiliar de floristería, trabajador de centros de jardinería",
        ["Actividades de riego, abonado y tratamientos en cultivos",
         "Operaciones básicas de producción y mantenimiento de plantas en viveros y centros de jardinería",
         "Operaciones auxiliares en la elaboración de composiciones con flores y plantas",
         "Operaciones básicas para el mantenimiento de jardines, parques y zonas verdes",
         "Materiales de floristería"]),
    "Actividades Agropecuarias": (
        "Peón agrícola, peón ganadero, operario de explotaciones agropecuarias, ayudante de tractorista",
        ["Operaciones auxiliares de preparación del terreno, plantación y siembra de cultivos",
         "Operaciones básicas en cultivos", "Actividades de riego, abonado y tratamientos en cultivos",
         "Operaciones auxiliares de cría y alimentación del ganado",
         "Operaciones auxiliares de manejo de la producción en explotaciones ganaderas",
         "Prevención de riesgos laborales"]),
    "Aprovechamientos Forestales": (
        "Peón forestal, peón de vivero, peón de aprovechamientos madereros, recolector de productos forestales",
        ["Operaciones auxiliares de preparación del terreno, plantación y siembra de cultivos",
         "Actividades de riego, abonado y tratamientos en cultivos",
         "Operaciones auxiliares de repoblación, corrección hidrológica e infraestructuras forestales",
         "Operaciones auxiliares en aprovechamientos forestales",
         "Recolección de productos forestales", "Operaciones básicas en viveros"]),
    "Artes Gráficas": (
        "Operario de reprografía, auxiliar de encuadernación, manipulador de papel y cartón, auxiliar de imprenta",
        ["Trabajos de reprografía", "Acabados en reprografía y finalizado de productos gráficos",
         "Manipulados en industrias gráficas", "Informática básica aplicada en industrias gráficas",
         "Atención al cliente"]),
    "Servicios Comerciales": (
        "Auxiliar de dependiente de comercio, reponedor, operario de almacén, preparador de pedidos, cajero",
        ["Técnicas básicas de merchandising", "Operaciones auxiliares de almacenaje",
         "Tratamiento informático de datos", "Aplicaciones básicas de ofimática",
         "Atención al cliente", "Preparación de pedidos y venta de productos"]),
    "Reforma y Mantenimiento de Edificios": (
        "Peón de la construcción, ayudante de albañil, ayudante de pintor, ayudante de alicatador, peón de obras",
        ["Albañilería básica", "Guarnecidos y enlucidos", "Falsos techos", "Pintura y empapelado",
         "Reformas y mantenimiento básico de edificios"]),
    "Electricidad y Electrónica": (
        "Ayudante de montador de instalaciones eléctricas, ayudante de instalador de telecomunicaciones, operario de montaje de equipos",
        ["Montaje y mantenimiento de sistemas y componentes informáticos",
         "Instalaciones eléctricas y domóticas", "Instalaciones de telecomunicaciones",
         "Equipos eléctricos y electrónicos"]),
    "Instalaciones Electrotécnicas y Mecánica": (
        "Ayudante de montador electricista, ayudante de mecánico de mantenimiento, operario de montaje industrial",
        ["Instalaciones eléctricas y domóticas", "Instalaciones de telecomunicaciones",
         "Equipos eléctricos y electrónicos", "Fabricación y montaje mecánico básico",
         "Mantenimiento básico de máquinas"]),
    "Fabricación y Montaje": (
        "Ayudante de soldador, ayudante de fontanero, montador de carpintería metálica y de aluminio, peón de la industria",
        ["Operaciones básicas de fabricación", "Soldadura y carpintería metálica",
         "Carpintería de aluminio y PVC", "Redes de evacuación", "Fontanería y calefacción básica",
         "Montaje de equipos de climatización"]),
    "Fabricación de Elementos Metálicos": (
        "Ayudante de soldador, ayudante de cerrajero, operario de mecanizado, montador de estructuras metálicas",
        ["Operaciones básicas de fabricación", "Soldadura y carpintería metálica",
         "Carpintería de aluminio y PVC", "Mecanizado básico", "Montaje de estructuras metálicas"]),
    "Cocina y Restauración": (
        "Ayudante de cocina, auxiliar de cocina en colectividades, ayudante de camarero, auxiliar de catering",
        ["Técnicas elementales de preelaboración", "Procesos básicos de producción culinaria",
         "Aprovisionamiento y conservación de materias primas e higiene",
         "Técnicas elementales de servicio",
         "Procesos básicos de preparación de alimentos y bebidas",
         "Preparación y montaje de materiales para colectividades y catering"]),
    "Alojamiento y Lavandería": (
        "Camarero de pisos, auxiliar de lavandería y planchado, mozo de habitaciones, auxiliar de lencería",
        ["Puesta a punto de habitaciones y zonas comunes en alojamiento", "Lavado y secado de ropa",
         "Planchado y embolsado de ropa", "Materiales y productos textiles", "Atención al cliente"]),
    "Peluquería y Estética": (
        "Auxiliar de peluquería, ayudante de estética, auxiliar de manicura y pedicura, auxiliar de maquillaje",
        ["Preparación del entorno profesional", "Cuidados estéticos básicos de uñas",
         "Depilación mecánica y decoloración del vello superficial", "Maquillaje",
         "Lavado y cambios de forma del cabello", "Cambio de color del cabello"]),
    "Industrias Alimentarias": (
        "Operario de la industria alimentaria, envasador de alimentos, auxiliar de almacén de alimentos",
        ["Operaciones auxiliares en la industria alimentaria", "Elaboración de productos alimentarios",
         "Limpieza y mantenimiento de instalaciones y equipos", "Operaciones de almacenaje",
         "Atención al cliente"]),
    "Actividades de Panadería y Pastelería": (
        "Ayudante de panadero, ayudante de pastelero, auxiliar de obrador, dependiente de panadería",
        ["Elaboración de productos de panadería y bollería",
         "Elaboración de productos de pastelería y repostería",
         "Operaciones auxiliares en la industria alimentaria",
         "Limpieza y mantenimiento de instalaciones y equipos", "Venta de productos de panadería"]),
    "Informática y Comunicaciones": (
        "Operario de montaje de equipos informáticos, ayudante de instalador de redes, auxiliar de reparación de equipos",
        ["Montaje y mantenimiento de sistemas y componentes informáticos",
         "Operaciones auxiliares para la configuración y la explotación",
         "Equipos eléctricos y electrónicos",
         "Instalación y mantenimiento de redes para transmisión de datos"]),
    "Informática de Oficina": (
        "Auxiliar de oficina, grabador de datos, auxiliar de montaje de equipos informáticos, operador de reprografía",
        ["Montaje y mantenimiento de sistemas y componentes informáticos",
         "Operaciones auxiliares para la configuración y la explotación",
         "Ofimática y archivo de documentos",
         "Instalación y mantenimiento de redes para transmisión de datos"]),
    "Mantenimiento de Viviendas": (
        "Operario de mantenimiento de edificios, ayudante de fontanero, ayudante de electricista, ayudante de pintor",
        ["Redes de evacuación", "Fontanería y calefacción básica",
         "Montaje de equipos de climatización", "Mantenimiento básico de instalaciones eléctricas",
         "Operaciones básicas de revestimientos ligeros y pintura"]),
    "Carpintería y Mueble": (
        "Ayudante de carpintero, montador de muebles, operario de mecanizado de madera, ayudante de tapicero",
        ["Operaciones básicas de mecanizado de madera y derivados",
         "Instalación de elementos de carpintería y mueble", "Acabados básicos de la madera",
         "Materiales y productos textiles", "Tapizado de muebles"]),
    "Actividades Marítimo-Pesqueras": (
        "Marinero pescador, mariscador, operario de acuicultura, auxiliar de mantenimiento de artes de pesca",
        ["Técnicas de pesca", "Seguridad y primeros auxilios a bordo",
         "Mantenimiento y reparación de artes de pesca", "Actividades en cultivos acuícolas",
         "Navegación y maniobra de embarcaciones"]),
    "Mantenimiento de Embarcaciones Deportivas y de Recreo": (
        "Ayudante de mantenimiento de embarcaciones, operario de varadero, auxiliar de puerto deportivo",
        ["Mecanizado y soldadura", "Preparación de superficies",
         "Mantenimiento de motores y sus sistemas auxiliares",
         "Electricidad de embarcaciones", "Mantenimiento de elementos de madera y fibra"]),
    "Actividades Domésticas y Limpieza de Edificios": (
        "Empleado doméstico, limpiador de edificios y oficinas, auxiliar de lavandería, ayudante de cocina",
        ["Actividades domésticas", "Limpieza de domicilios, edificios, oficinas y locales",
         "Limpieza con máquinas", "Técnicas básicas de cocina", "Lavado y secado de ropa",
         "Planchado y embolsado de ropa"]),
    "Tapicería y Cortinaje": (
        "Ayudante de tapicero, confeccionador de cortinas y estores, instalador de cortinajes",
        ["Materiales y productos textiles", "Tapizado de muebles",
         "Confección y montaje de cortinas y estores", "Técnicas básicas de costura",
         "Atención al cliente"]),
    "Arreglo y Reparación de Artículos Textiles y de Piel": (
        "Arreglista de prendas, auxiliar de confección, reparador de calzado y marroquinería",
        ["Materiales y productos textiles", "Técnicas básicas de costura",
         "Reparación de artículos de marroquinería y calzado",
         "Arreglos y adaptaciones de prendas y artículos textiles", "Atención al cliente"]),
    "Mantenimiento de Vehículos": (
        "Ayudante de mecánico, ayudante de chapista, ayudante de pintor de vehículos, auxiliar de taller",
        ["Mecanizado y soldadura", "Amovibles", "Preparación de superficies",
         "Electricidad del vehículo", "Mecánica del vehículo"]),
    "Vidriería y Alfarería": (
        "Ayudante de alfarero, operario de fabricación de vidrio, decorador de cerámica y vidrio",
        ["Operaciones básicas de alfarería y cerámica", "Decoración de productos cerámicos",
         "Operaciones básicas de vidriería", "Decoración y pintura de vidrio",
         "Acabados de productos de vidrio y cerámica"]),
}
