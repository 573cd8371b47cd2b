# How widely each vocational title is taught: the number of centres of the four centre lists
# (about 3,700 centres) that teach it, roughly in proportion to the real offer (popular
# titles at one or two hundred centres, rare ones at a handful). Titles not named here are
# taught at the default number of centres that gen.py gives. Which centre teaches which
# title is illustrative.

HIGHER = {
    "Administración y Finanzas": 220, "Asistencia a la Dirección": 110,
    "Educación Infantil": 210, "Integración Social": 140,
    "Administración de Sistemas Informáticos en Red": 170,
    "Desarrollo de Aplicaciones Multiplataforma": 180, "Desarrollo de Aplicaciones Web": 160,
    "Marketing y Publicidad": 90, "Comercio Internacional": 80, "Transporte y Logística": 90,
    "Gestión de Ventas y Espacios Comerciales": 60, "Laboratorio Clínico y Biomédico": 110,
    "Imagen para el Diagnóstico y Medicina Nuclear": 70, "Higiene Bucodental": 80,
    "Dietética": 50, "Documentación y Administración Sanitarias": 50,
    "Anatomía Patológica y Citodiagnóstico": 50, "Radioterapia y Dosimetría": 20,
    "Sistemas Electrotécnicos y Automatizados": 130, "Automatización y Robótica Industrial": 120,
    "Sistemas de Telecomunicaciones e Informáticos": 60, "Mantenimiento Electrónico": 60,
    "Mecatrónica Industrial": 110, "Acondicionamiento Físico": 100,
    "Enseñanza y Animación Sociodeportiva": 130, "Dirección de Cocina": 70,
    "Gestión de Alojamientos Turísticos": 45, "Guía, Información y Asistencias Turísticas": 35,
    "Agencias de Viajes y Gestión de Eventos": 60, "Animación Sociocultural y Turística": 60,
    "Estética Integral y Bienestar": 60, "Estilismo y Dirección de Peluquería": 40,
    "Caracterización y Maquillaje Profesional": 20,
    "Realización de Proyectos Audiovisuales y Espectáculos": 30,
    "Sonido para Audiovisuales y Espectáculos": 30,
    "Animaciones 3D, Juegos y Entornos Interactivos": 40,
    "Iluminación, Captación y Tratamiento de Imagen": 25, "Proyectos de Edificación": 50,
    "Proyectos de Obra Civil": 30, "Organización y Control de Obras de Construcción": 15,
    "Energías Renovables": 40, "Eficiencia Energética y Energía Solar Térmica": 15,
    "Gestión del Agua": 10, "Diseño en Fabricación Mecánica": 60,
    "Programación de la Producción en Fabricación Mecánica": 60, "Construcciones Metálicas": 25,
    "Automoción": 90, "Mantenimiento Aeromecánico de Aviones con Motor de Turbina": 8,
    "Laboratorio de Análisis y de Control de Calidad": 60, "Química Industrial": 25,
    "Fab. de Productos Farmacéuticos, Biotecnológicos y Afines": 12,
    "Educación y Control Ambiental": 30, "Coordinación de Emergencias y Protección Civil": 12,
    "Química y Salud Ambiental": 15, "Promoción de Igualdad de Género": 40,
    "Mediación Comunicativa": 25, "Gestión Forestal y del Medio Natural": 35,
    "Paisajismo y Medio Rural": 25, "Ganadería y Asistencia en Sanidad Animal": 25,
    "Diseño y Gestión de la Producción Gráfica": 20,
    "Diseño y Edición de Publicaciones Impresas y Multimedia": 20,
    "Artista Fallero y Construcción de Escenografías": 3,
    "Procesos y Calidad en la Industria Alimentaria": 20, "Vitivinicultura": 8,
    "Mantenimiento de Instalaciones Térmicas y de Fluidos": 40,
    "Desarrollo de Proyectos de Inst. Térmicas y de Fluidos": 20, "Diseño y Amueblamiento": 12,
    "Transporte Marítimo y Pesca de Altura": 5, "Acuicultura": 6,
    "Org. del Mant. de Maquinaria de Buques y Embarcaciones": 6,
    "Diseño Técnico en Textil y Piel": 5, "Vestuario a Medida y de Espectáculos": 6,
    "Desarrollo y Fabricación de Productos Cerámicos": 3, "Gráfica Publicitaria": 25,
    "Ilustración": 20, "Fotografía": 15, "Joyería Artística": 5,
    "Técnico Deportivo Superior en Fútbol": 15, "Técnico Deportivo Superior en Baloncesto": 8,
    "Técnico Deportivo Superior en Esquí Alpino": 3,
    "Ciberseguridad en Entornos de las Tecnologías de la Inf.": 40,
    "Inteligencia Artificial y Big Data": 30, "Desarrollo de Videojuegos y Realidad Virtual": 15,
    "Fabricación Aditiva": 10, "Digitalización del Mantenimiento Industrial": 10,
}

MEDIUM = {
    "Gestión Administrativa": 230, "Sistemas Microinformáticos y Redes": 200,
    "Cuidados Auxiliares de Enfermería": 190, "Atención a Personas en Situación de Dependencia": 160,
    "Electromecánica de Vehículos Automóviles": 150, "Instalaciones Eléctricas y Automáticas": 170,
    "Farmacia y Parafarmacia": 110, "Emergencias Sanitarias": 90, "Cocina y Gastronomía": 120,
    "Servicios en Restauración": 60, "Actividades Comerciales": 130,
    "Peluquería y Cosmética Capilar": 110, "Estética y Belleza": 90, "Carrocería": 60,
    "Mecanizado": 60, "Soldadura y Calderería": 70, "Mantenimiento Electromecánico": 70,
    "Instalaciones Frigoríficas y de Climatización": 60, "Instalaciones de Telecomunicaciones": 60,
    "Guía en el Medio Natural y de Tiempo Libre": 50, "Jardinería y Floristería": 50,
    "Producción Agroecológica": 40, "Aprovechamiento y Conservación del Medio Natural": 25,
    "Preimpresión Digital": 25, "Impresión Gráfica": 12,
    "Comercialización de Productos Alimentarios": 20, "Construcción": 20,
    "Obras de Interior, Decoración y Rehabilitación": 15,
    "Redes y Estaciones de Tratamiento de Aguas": 8, "Vídeo Disc-jockey y Sonido": 20,
    "Panadería, Repostería y Confitería": 40, "Elaboración de Productos Alimenticios": 15,
    "Excavaciones y Sondeos": 3, "Carpintería y Mueble": 40, "Navegación y Pesca de Litoral": 10,
    "Cultivos Acuícolas": 6, "Planta Química": 15, "Operaciones de Laboratorio": 40,
    "Emergencias y Protección Civil": 20, "Confección y Moda": 20,
    "Fabricación de Productos Cerámicos": 3, "Asistencia al Producto Gráfico Impreso": 8,
    "Alfarería": 4, "Ebanistería Artística": 5, "Técnico Deportivo en Fútbol": 20,
    "Técnico Deportivo en Baloncesto": 10, "Técnico Deportivo en Salvamento y Socorrismo": 15,
}

BASIC = {
    "Servicios Administrativos": 200, "Informática y Comunicaciones": 150,
    "Electricidad y Electrónica": 160, "Mantenimiento de Vehículos": 130,
    "Cocina y Restauración": 140, "Peluquería y Estética": 130,
    "Agro-jardinería y Composiciones Florales": 110, "Fabricación y Montaje": 90,
    "Servicios Comerciales": 100, "Informática de Oficina": 80,
    "Reforma y Mantenimiento de Edificios": 40, "Carpintería y Mueble": 40,
    "Instalaciones Electrotécnicas y Mecánica": 40, "Actividades Agropecuarias": 25,
    "Aprovechamientos Forestales": 15, "Artes Gráficas": 25,
    "Fabricación de Elementos Metálicos": 30, "Alojamiento y Lavandería": 25,
    "Industrias Alimentarias": 15, "Actividades de Panadería y Pastelería": 25,
    "Mantenimiento de Viviendas": 25, "Actividades Marítimo-Pesqueras": 8,
    "Mantenimiento de Embarcaciones Deportivas y de Recreo": 6,
    "Actividades Domésticas y Limpieza de Edificios": 25, "Tapicería y Cortinaje": 5,
    "Arreglo y Reparación de Artículos Textiles y de Piel": 15, "Vidriería y Alfarería": 3,
    "Acceso y Conservación en Instalaciones Deportivas": 15,
}

# Names of the illustrative centres (real people after whom many Spanish schools are named).
PATRONS = [
    "Miguel de Cervantes", "Antonio Machado", "Ramón y Cajal", "Severo Ochoa",
    "Clara Campoamor", "Rosalía de Castro", "García Lorca", "Isaac Albéniz", "Juan de la Cierva",
    "Torres Quevedo", "Pardo Bazán", "Pérez Galdós", "Gregorio Marañón", "María Moliner",
    "Francisco de Goya", "Velázquez", "Joaquín Sorolla", "Manuel de Falla", "Miguel Hernández",
    "Jorge Guillén", "Luis Vives", "Jovellanos", "Concepción Arenal",
    "Margarita Salas", "Blas de Otero", "Rafael Alberti", "Vicente Aleixandre",
    "Luis Cernuda", "Juan Ramón Jiménez", "Bécquer", "Lope de Vega",
    "Calderón de la Barca", "Quevedo", "Garcilaso de la Vega", "Jorge Manrique",
    "Gonzalo de Berceo", "Fray Luis de León", "Santa Teresa", "San Juan de la Cruz",
    "Cristóbal Colón", "Juan Sebastián Elcano", "Jerónimo Zurita", "Maimónides", "Averroes",
    "Ibn Jaldún", "Alfonso X el Sabio", "Jaime I", "Ramon Llull", "Ausiàs March", "Joan Miró",
    "Antoni Gaudí", "Salvador Dalí", "Pablo Picasso", "Zurbarán", "Murillo", "El Greco",
    "Goya", "Unamuno", "Pío Baroja", "Azorín", "Valle-Inclán", "Ortega y Gasset",
    "María Zambrano", "Rosa Chacel", "Carmen Martín Gaite", "Ana María Matute", "Gloria Fuertes",
    "Emilia Pardo", "Victoria Kent", "Mariana Pineda", "Agustina de Aragón", "Beatriz Galindo",
    "Isabel la Católica", "Jorge Juan", "Mutis", "Andrés Laguna", "Miguel Servet",
    "Arcipreste de Hita", "Alonso Quijano", "Leonardo da Vinci", "Isaac Newton", "Marie Curie",
    "Albert Einstein", "Galileo", "Copérnico", "Hipatia",
]

COLLEGES = [
    "San José", "Santa Ana", "La Salle", "Salesianos", "Sagrado Corazón", "Santa Teresa",
    "San Ignacio", "Maristas", "San Francisco", "Virgen del Carmen", "Nuestra Señora",
    "Santo Ángel", "San Viator", "Jesús María", "La Inmaculada", "San Antonio",
    "Santa María", "Sagrada Familia", "San Vicente Paúl", "Escolapios", "El Pilar",
    "San Agustín", "Santo Domingo", "Compañía de María", "Santa Isabel", "San Pablo",
    "Virgen de la Paz", "San Gabriel", "Corazonistas", "Calasancio",
]

# Where the titles tied to a place are taught: the sea and fishing titles in coastal towns with
# a port, aircraft maintenance in towns with an airport or an air base, the snow sports near
# the ski resorts, the Fallas craft in the Valencian towns of the fallas workshops, and the
# titles of an industry or craft in its towns (below). Other titles are taught anywhere.
SEA_TOWNS = {
    "Almería", "Roquetas de Mar", "Adra", "Garrucha", "Algeciras", "Cádiz", "San Fernando",
    "El Puerto de Santa María", "Sanlúcar de Barrameda", "La Línea de la Concepción",
    "Puerto Real", "Rota", "Barbate", "Conil de la Frontera", "Motril", "Almuñécar", "Huelva",
    "Isla Cristina", "Ayamonte", "Málaga", "Marbella", "Fuengirola", "Estepona",
    "Vélez-Málaga", "Benalmádena", "Gijón", "Avilés", "Luarca", "Navia", "Llanes",
    "Ribadesella", "Palma", "Eivissa", "Maó", "Ciutadella", "Alcúdia", "Sóller", "Formentera",
    "Las Palmas de Gran Canaria", "Arrecife", "Puerto del Rosario", "Mogán",
    "Santa Cruz de Tenerife", "Puerto de la Cruz", "Santa Cruz de La Palma",
    "San Sebastián de La Gomera", "Santander", "Castro Urdiales", "Santoña", "Laredo",
    "Barcelona", "Badalona", "Mataró", "Vilanova i la Geltrú", "Blanes", "Roses", "Palamós",
    "Sant Feliu de Guíxols", "Tarragona", "Cambrils", "L'Ametlla de Mar", "La Ràpita",
    "A Coruña", "Ferrol", "Ribeira", "Cee", "Noia", "Boiro", "Viveiro", "Burela", "Ribadeo",
    "Foz", "Vigo", "Vilagarcía de Arousa", "Marín", "Cangas", "Cambados", "O Grove", "Moaña",
    "A Guarda", "Cartagena", "Mazarrón", "Águilas", "San Javier", "Alicante", "Torrevieja",
    "Santa Pola", "Dénia", "Jávea", "Calp", "La Vila Joiosa", "Castellón de la Plana",
    "Vinaròs", "Benicarló", "Burriana", "Valencia", "Gandia", "Sagunto", "Cullera",
    "Donostia-San Sebastián", "Hondarribia", "Zarautz", "Zumaia", "Getxo", "Santurtzi",
    "Portugalete", "Bermeo", "Ondarroa", "Ceuta", "Melilla",
}
AIR_TOWNS = {
    "Madrid", "Getafe", "Torrejón de Ardoz", "Barcelona", "El Prat de Llobregat", "Sabadell",
    "Sevilla", "Málaga", "Valencia", "Manises", "Palma", "Las Palmas de Gran Canaria", "Telde",
    "Santa Cruz de Tenerife", "San Cristóbal de La Laguna", "Bilbao", "Zaragoza", "Alicante",
    "Elche", "Murcia", "San Javier", "Granada", "Jerez de la Frontera", "Santiago de Compostela",
    "A Coruña", "Vigo", "Valladolid", "León", "Albacete", "Badajoz", "Girona", "Reus",
    "Vitoria-Gasteiz", "Pamplona", "Santander", "Castrillón", "Almería", "Eivissa",
}
SNOW_TOWNS = {
    "Jaca", "Sabiñánigo", "Huesca", "Boltaña", "Teruel", "Vielha", "Sort", "La Seu d'Urgell",
    "El Pont de Suert", "Puigcerdà", "Ripoll", "Granada", "Reinosa", "Cercedilla", "Guadarrama",
    "Navacerrada", "Rascafría", "Riaza", "Villablino", "Lena",
}
FALLAS_TOWNS = {
    "Valencia", "Torrent", "Paterna", "Burjassot", "Mislata", "Manises", "Catarroja",
    "Paiporta", "Gandia", "Sagunto", "Alzira", "Xàtiva", "Sueca", "Burriana", "Dénia",
    "Alicante", "Castellón de la Plana",
}
# Titles of an industry or a craft tied to its towns: the ceramic tile industry of the Plana
# de Castelló; the potteries; the wine regions (La Rioja, Rioja Alavesa, Jerez, Penedès,
# Ribera del Duero, Toro, Ribeiro, Rías Baixas, Montilla, Jumilla, Utiel-Requena, La Mancha,
# Tierra de Barros); the coal and metal mining basins; the textile, leather and footwear
# towns; the jewellery workshops.
CERAMIC_TOWNS = {"Castellón de la Plana", "Vila-real", "Onda", "Almassora", "Nules"}
POTTERY_TOWNS = {
    "Manises", "Talavera de la Reina", "La Bisbal d'Empordà", "Castellón de la Plana", "Onda",
    "Bailén", "Úbeda", "Níjar", "Sevilla",
}
WINE_TOWNS = {
    "Logroño", "Haro", "Laguardia", "Requena", "Utiel", "Jerez de la Frontera",
    "Sanlúcar de Barrameda", "Valdepeñas", "Tomelloso", "Vilafranca del Penedès",
    "Sant Sadurní d'Anoia", "Falset", "Aranda de Duero", "Peñafiel", "Toro", "Ribadavia",
    "Cambados", "Montilla", "Jumilla", "Almendralejo",
}
MINE_TOWNS = {
    "Mieres", "Langreo", "San Martín del Rey Aurelio", "Laviana", "Aller", "Lena", "Ponferrada",
    "Villablino", "Bembibre", "Linares", "La Carolina", "Almadén", "Puertollano",
    "Peñarroya-Pueblonuevo", "Nerva", "Utrillas", "Andorra", "Cardona", "Guardo",
}
TEXTILE_TOWNS = {
    "Terrassa", "Sabadell", "Mataró", "Igualada", "Manresa", "Alcoy", "Ontinyent", "Elche",
    "Elda", "Petrer", "Crevillent", "Ubrique", "Arnedo", "Béjar", "Arteixo",
}
JEWEL_TOWNS = {
    "Córdoba", "Madrid", "Barcelona", "Valencia", "Sevilla", "Santiago de Compostela", "Palma",
    "Manacor",
}
WHERE = {
    "Transporte Marítimo y Pesca de Altura": SEA_TOWNS, "Acuicultura": SEA_TOWNS,
    "Org. del Mant. de Maquinaria de Buques y Embarcaciones": SEA_TOWNS,
    "Navegación y Pesca de Litoral": SEA_TOWNS, "Cultivos Acuícolas": SEA_TOWNS,
    "Actividades Marítimo-Pesqueras": SEA_TOWNS,
    "Mantenimiento de Embarcaciones Deportivas y de Recreo": SEA_TOWNS,
    "Mantenimiento Aeromecánico de Aviones con Motor de Turbina": AIR_TOWNS,
    "Técnico Deportivo Superior en Esquí Alpino": SNOW_TOWNS,
    "Artista Fallero y Construcción de Escenografías": FALLAS_TOWNS,
    "Desarrollo y Fabricación de Productos Cerámicos": CERAMIC_TOWNS,
    "Fabricación de Productos Cerámicos": CERAMIC_TOWNS,
    "Alfarería": POTTERY_TOWNS, "Vidriería y Alfarería": POTTERY_TOWNS,
    "Vitivinicultura": WINE_TOWNS,
    "Excavaciones y Sondeos": MINE_TOWNS,
    "Diseño Técnico en Textil y Piel": TEXTILE_TOWNS,
    "Joyería Artística": JEWEL_TOWNS,
}
