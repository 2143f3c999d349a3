-- The chefs who contributed recipes. The lists sort by last name in byte order, so
-- "von Hagen" comes after the capitals and "Özdemir" last. `recipes_amount`
-- follows from the recipes (finish.sql).
INSERT INTO olvapp_mentor (uid, name, lastname, description) VALUES
  (1, 'Anna', 'Berger',
   'Köchin und Mutter von drei Kindern, die aus jedem Rest im Kühlschrank noch ein Abendessen macht.'),
  (2, 'Jonas', 'Albrecht',
   'Gelernter Koch aus dem Allgäu, der in seiner Kantine jeden Tag für dreihundert Gäste kocht und dabei kaum etwas wegwirft.'),
  (3, 'Mehmet', 'Özdemir',
   'Betreibt mit seiner Familie ein kleines Restaurant in Köln und macht aus altbackenem Brot und Gemüseresten bunte Teller.'),
  (4, 'Clara', 'von Hagen',
   'Hauswirtschaftsmeisterin und Lehrerin an einer Berufsschule. Sie zeigt jungen Leuten, wie man plant, einkauft und Reste so lagert, dass sie lang frisch bleiben.'),
  (5, 'Hinrich', 'Carstens',
   'Fischkoch von der Nordseeküste. Nach vielen Jahren auf Schiffen und in Hafenküchen weiß er, wie wertvoll jede Zutat ist. In seinen Rezepten landen auch Kartoffeln vom Vortag, Brotreste und das Gemüse, das sonst niemand mehr anschauen würde.'),
  (6, 'Lea', 'Schmidt',
   'Foodbloggerin aus Leipzig, die jede Woche ihren Kühlschrank leer kocht und darüber schreibt.'),
  (7, 'Sophie', 'Wagner',
   'Ernährungsberaterin und begeisterte Gärtnerin. Was im Garten zu viel wächst, kocht sie ein, friert es ein oder macht daraus Suppen und Salate für viele Nachbarn.'),
  (8, 'Paul', 'Neumann',
   'Koch in einem Hamburger Hotel. Er plant seine Küche so, dass von jedem Einkauf möglichst alles verwertet wird, vom Gemüsestrunk bis zur Brotrinde, und gibt dieses Wissen in Kochkursen an Familien, Studierende und Rentner weiter.'),
  (9, 'Ingrid', 'Hofmann',
   'Landfrau aus Schwaben, deren Maultaschen im ganzen Dorf bekannt sind.');
