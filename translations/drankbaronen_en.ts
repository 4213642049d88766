<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sv">
<context>
    <name>About</name>
    <message>
        <source>Ett spel av Drankbaronens utvecklare</source>
        <translation>A game by the Drankbaronen developers</translation>
    </message>
    <message>
        <source>Handling: Du spelar en arbetslös loser som försöker att komma upp sig i db träsket.</source>
        <translation>Plot: You play an unemployed loser trying to make it big in the moonshine racket.</translation>
    </message>
    <message>
        <source>Tillbaka</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Skriv Bara siffror!!</source>
        <translation>Type Only numbers!!</translation>
    </message>
    <message>
        <source>Du kan inte ta ut mer pengar en du har.</source>
        <translation>You cant take out more money then you have.</translation>
    </message>
    <message>
        <source>Skriv in hur mycket pengar du vill sätta in.</source>
        <translation>Type in how much money you want to put in.</translation>
    </message>
    <message>
        <source>Du kan inte sätta in mer pengar en du har.</source>
        <translation>You cant put in more money then you have.</translation>
    </message>
    <message>
        <source>Skriv in hur mycket pengar du vill ta ut.</source>
        <translation>Type in how much money you want to take out.</translation>
    </message>
    <message>
        <source>NeutralBanken</source>
        <translation>NeutralBank</translation>
    </message>
    <message>
        <source>NeutralBanken.. Här får du ett säkert sparande med låg ränta.</source>
        <translation>NeutralBank.. Safe savings here, at a low interest rate.</translation>
    </message>
    <message>
        <source> Kr in satt i NeutralBanken. Pengarna ökas med 2% varje Måndag.</source>
        <translation> Kr put in NeutralBank. The money grows by 2% every Monday.</translation>
    </message>
    <message>
        <source> kr in satt i NeutralBanken.</source>
        <translation> kr put in NeutralBank.</translation>
    </message>
    <message>
        <source>SmulleBanken</source>
        <translation>SmulleBank</translation>
    </message>
    <message>
        <source>SmulleBanken.. Här kan dina pengar utan förvarning halveras men räntan är ganska bra.</source>
        <translation>SmulleBank.. Here your money can be halved without warning but the interest is pretty good.</translation>
    </message>
    <message>
        <source> Kr in satt i SmulleBanken. Dina pengar ökas med 10% varje Måndag.</source>
        <translation> Kr put in SmulleBank. Your money grows by 10% every Monday.</translation>
    </message>
    <message>
        <source> kr in satt i SmulleBanken.</source>
        <translation> kr put in SmulleBank.</translation>
    </message>
    <message>
        <source>Buffelns Maffia Bank</source>
        <translation>Buffalo&apos;s Mafia Bank</translation>
    </message>
    <message>
        <source>Buffelns Maffia Bank.. Här får du ett osäkert sparande, med mycket bra ränta.</source>
        <translation>Buffalo&apos;s Mafia Bank.. Unsafe savings here, with a very good interest rate.</translation>
    </message>
    <message>
        <source> Kr in satt i Buffelns Maffia Bank.</source>
        <translation> Kr put in Buffalo&apos;s Mafia Bank.</translation>
    </message>
    <message>
        <source> kr in satt i Buffelns Maffia Bank.</source>
        <translation> kr put in Buffalo&apos;s Mafia Bank.</translation>
    </message>
    <message>
        <source>Du har </source>
        <translation>You have </translation>
    </message>
    <message>
        <source>Du kan sätta in max </source>
        <translation>You can put in max </translation>
    </message>
    <message>
        <source> Kr i Banken.</source>
        <translation> Kr in the Bank.</translation>
    </message>
</context>
<context>
    <name>Banken</name>
    <message>
        <source>Banken</source>
        <translation>The Bank</translation>
    </message>
    <message>
        <source>Du har 0 kr in satt i NeutralBanken.</source>
        <translation>You have 0 kr put in NeutralBank.</translation>
    </message>
    <message>
        <source>Du kan sätta in Max 3456kr hur mycket vill du sätta in.</source>
        <translation>You can put in Max 3456kr how much do you want to put in.</translation>
    </message>
    <message>
        <source>Sätt in Pengar</source>
        <translation>Put in Money</translation>
    </message>
    <message>
        <source>Ta ut pengar</source>
        <translation>Take out money</translation>
    </message>
    <message>
        <source>Sätt in alla pengar</source>
        <translation>Put in all money</translation>
    </message>
    <message>
        <source>Ta ut alla pengar</source>
        <translation>Take out all money</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Måndag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tisdag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Onsdag</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Torsdag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Fredag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Lördag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Söndag</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Användning: drankbaronen [flaggor]
Drankbaronen: bränn, sälj och bli rik. Ett handelsspel för en spelare.

Flaggor:
  -h, --help        Visar den här hjälpen och avslutar.
  -v, --version     Visar versionen och avslutar.
  --lang &lt;sv|en&gt;    Spelets språk: sv (svenska) eller en (engelska).

Spelet styrs med musen. Mer i manualsidan: man 6 drankbaronen
</source>
        <translation>Usage: drankbaronen [options]
Drankbaronen: distil, sell and get rich. A trading game for one player.

Options:
  -h, --help        Shows this help and quits.
  -v, --version     Shows the version and quits.
  --lang &lt;sv|en&gt;    The game&apos;s language: sv (Swedish) or en (English).

The game is played with the mouse. More in the manual page: man 6 drankbaronen
</translation>
    </message>
    <message>
        <source>Skriv drankbaronen --help för att se flaggorna.</source>
        <translation>Type drankbaronen --help to see the options.</translation>
    </message>
    <message>
        <source>okänd flagga: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--lang behöver ett värde: sv eller en</source>
        <translation>--lang needs a value: sv or en</translation>
    </message>
    <message>
        <source>okänt argument: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>okänt språk: %1 (sv eller en)</source>
        <translation>unknown language: %1 (sv or en)</translation>
    </message>
</context>
<context>
    <name>Day</name>
    <message>
        <source>Du har otur Buffeln bestämmer sig för att ta alla pengarna du har i hans bank.</source>
        <translation>Bad luck the Buffalo decides to take all the money you have in his bank.</translation>
    </message>
    <message>
        <source>Smul som äger SmulleBanken bestämmer sig för att dubbla ditt kapital i hans bank.</source>
        <translation>Smul who owns SmulleBank decides to double your capital in his bank.</translation>
    </message>
    <message>
        <source>Smul som äger SmulleBanken har dålig ekonomi så han bestämmer sig för att ta hälften av dina pengar.</source>
        <translation>Smul who owns SmulleBank is short of cash so he decides to take half of your money.</translation>
    </message>
    <message>
        <source>Du har nu </source>
        <translation>You now have </translation>
    </message>
    <message>
        <source> kr i Buffelns Maffia bank. räntan den här Måndagen är </source>
        <translation> kr in Buffalo&apos;s Mafia bank. the interest this Monday is </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Nytt spel</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Spela vidare</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Om spelet...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Avsluta</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ladda spel</source>
        <translation>Load game</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>v ä l k o m m e n  t i l l  D B  S p e l e t</source>
        <translation>w e l c o m e  t o  t h e  D B  G a m e</translation>
    </message>
    <message>
        <source>Bränner 5 liter per dag.</source>
        <translation>Distils 5 liters a day.</translation>
    </message>
    <message>
        <source>Kan användas: 200 gånger</source>
        <translation>Can be used: 200 times</translation>
    </message>
    <message>
        <source>Pris: 2000 kr</source>
        <translation>Price: 2000 kr</translation>
    </message>
    <message>
        <source>Köp</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Nästa</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Jäst per pack = 20 kr</source>
        <translation>Yeast per pack = 20 kr</translation>
    </message>
    <message>
        <source>Socker per hg = 2 kr</source>
        <translation>Sugar per hg = 2 kr</translation>
    </message>
    <message>
        <source>Kål per kg  = 20 kr</source>
        <translation>Cabbage per kg  = 20 kr</translation>
    </message>
    <message>
        <source> Köp Jäst</source>
        <translation> Buy Yeast</translation>
    </message>
    <message>
        <source>Köp socker</source>
        <translation>Buy sugar</translation>
    </message>
    <message>
        <source> Köp kål</source>
        <translation> Buy cabbage</translation>
    </message>
    <message>
        <source>Du kan göra liter mesk.</source>
        <translation>You can make liters of mash.</translation>
    </message>
    <message>
        <source>Dagar Kvar</source>
        <translation>Days Left</translation>
    </message>
    <message>
        <source>Hur många liter mäsk du har på jäsning.</source>
        <translation>How many liters of mash you have fermenting.</translation>
    </message>
    <message>
        <source>Starta jäsning</source>
        <translation>Start fermenting</translation>
    </message>
    <message>
        <source>Bränn sprit</source>
        <translation>Distil booze</translation>
    </message>
    <message>
        <source>Sälj på stan för 150kr litern</source>
        <translation>Sell in town for 150kr a liter</translation>
    </message>
    <message>
        <source>Sälj till Langare</source>
        <translation>Sell to Dealers</translation>
    </message>
    <message>
        <source>Dubbel Chansen</source>
        <translation>Double Chance</translation>
    </message>
    <message>
        <source>Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter. </source>
        <translation>You can sell max 15 liters between Sunday -Thursday on Friday and Saturday you can sell max 25liters. </translation>
    </message>
    <message>
        <source>Langarna tar max 5 liter som dom köper för 100kr litern. </source>
        <translation>The dealers take max 5 liters which they buy for 100kr a liter. </translation>
    </message>
    <message>
        <source>Dubbel Chansen här har du ca 60 % chans att dubbla antal liter sprit som du har.</source>
        <translation>Double Chance here you have about 60 % chance to double the liters of booze you have.</translation>
    </message>
    <message>
        <source>Pengar: </source>
        <translation>Money: </translation>
    </message>
    <message>
        <source>Sprit: </source>
        <translation>Booze: </translation>
    </message>
    <message>
        <source>Mäsk: </source>
        <translation>Mash: </translation>
    </message>
    <message>
        <source>Langare: </source>
        <translation>Dealers: </translation>
    </message>
    <message>
        <source>Brännare:</source>
        <translation>Still:</translation>
    </message>
    <message>
        <source>År: 2000</source>
        <translation>Year: 2000</translation>
    </message>
    <message>
        <source>Du är på dag: 1</source>
        <translation>You are on day: 1</translation>
    </message>
    <message>
        <source>nästa dag</source>
        <translation>next day</translation>
    </message>
    <message>
        <source>Köpa brännare</source>
        <translation>Buy a still</translation>
    </message>
    <message>
        <source>Affär</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Mäsk</source>
        <translation>Mash</translation>
    </message>
    <message>
        <source>Bränna</source>
        <translation>Distil</translation>
    </message>
    <message>
        <source>Sälja sprit</source>
        <translation>Sell booze</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Avsluta</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Gå till Huvudmeny</source>
        <translation>Go to Main menu</translation>
    </message>
    <message>
        <source>Om spelet..</source>
        <translation>About..</translation>
    </message>
    <message>
        <source>Spara spel</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>År: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>Du är på dag: </source>
        <translation>You are on day: </translation>
    </message>
    <message>
        <source>Namn: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Du har </source>
        <translation>You have </translation>
    </message>
    <message>
        <source>Du kan göra </source>
        <translation>You can make </translation>
    </message>
    <message>
        <source> liter mäsk.</source>
        <translation> liters of mash.</translation>
    </message>
    <message>
        <source>D u  h a r  i n g e n  b r ä n n a r e ! !</source>
        <translation>Y o u  h a v e  n o  s t i l l ! !</translation>
    </message>
    <message>
        <source>M ä s k  R u m m e t</source>
        <translation>T h e  M a s h  R o o m</translation>
    </message>
    <message>
        <source>B u f f e l n s  A f f är</source>
        <translation>T h e  B u f f a l o &apos; s  S h op</translation>
    </message>
    <message>
        <source>S ä l j a  s p r i t</source>
        <translation>S e l l  b o o z e</translation>
    </message>
    <message>
        <source>Du kan max sälja 15 liter mellan Söndag -Torsdag på Fredag och Lördag kan du sälja max 25liter.</source>
        <translation>You can sell max 15 liters between Sunday -Thursday on Friday and Saturday you can sell max 25liters.</translation>
    </message>
    <message>
        <source>Langarna tar max 5 liter som dom köper för 100kr litern.</source>
        <translation>The dealers take max 5 liters which they buy for 100kr a liter.</translation>
    </message>
    <message>
        <source>Dubbel Chansen här har du ca 50 % chans att dubbla antal liter sprit som du har.</source>
        <translation>Double Chance here you have about 50 % chance to double the liters of booze you have.</translation>
    </message>
    <message>
        <source>B a n k e n</source>
        <translation>T h e  B a n k</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Identitet inställningar</source>
        <translation>Identity settings</translation>
    </message>
    <message>
        <source>Namn:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nästa</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Klar</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Hur länge vill du spela.</source>
        <translation>How long do you want to play.</translation>
    </message>
    <message>
        <source>1år</source>
        <translation>1yr</translation>
    </message>
    <message>
        <source>2år</source>
        <translation>2yr</translation>
    </message>
    <message>
        <source>3år</source>
        <translation>3yr</translation>
    </message>
    <message>
        <source>5år</source>
        <translation>5yr</translation>
    </message>
</context>
<context>
    <name>Ladda</name>
    <message>
        <source>Ladda spel</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Ladda Spel</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>Avsluta</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Något är fel!!!!!!!!!</source>
        <translation>Something is wrong!!!!!!!!!</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>Anonym</source>
        <translation>Anonymous</translation>
    </message>
</context>
<context>
    <name>Production</name>
    <message>
        <source> hg socker.</source>
        <translation> hg of sugar.</translation>
    </message>
    <message>
        <source>Skriv in hur många hg socker du vill köpa.</source>
        <translation>Type in how many hg of sugar you want to buy.</translation>
    </message>
    <message>
        <source> paket jäst.</source>
        <translation> packs of yeast.</translation>
    </message>
    <message>
        <source>Skriv in hur många paket jäst du vill köpa.</source>
        <translation>Type in how many packs of yeast you want to buy.</translation>
    </message>
    <message>
        <source> kg kål.</source>
        <translation> kg of cabbage.</translation>
    </message>
    <message>
        <source>Skriv in hur många kg kål du vill köpa.</source>
        <translation>Type in how many kg of cabbage you want to buy.</translation>
    </message>
    <message>
        <source>Du har för lite pengar....</source>
        <translation>You have too little money....</translation>
    </message>
    <message>
        <source>Sorry!! Du har för lite pengar...</source>
        <translation>Sorry!! You have too little money...</translation>
    </message>
    <message>
        <source>Använd bara siffror!!!</source>
        <translation>Use only numbers!!!</translation>
    </message>
    <message>
        <source>Du har inte platts att lagra mer mäsk.</source>
        <translation>You dont have roomm to store more mash.</translation>
    </message>
    <message>
        <source>Du har för lite mäsk för att bränna.</source>
        <translation>You have too little mash to distil.</translation>
    </message>
    <message>
        <source>Du har för lite kål.</source>
        <translation>You have too little cabbage.</translation>
    </message>
    <message>
        <source>Bränner 5 liter per dag.</source>
        <translation>Distils 5 liters a day.</translation>
    </message>
    <message>
        <source>Kan användas: 200 gånger</source>
        <translation>Can be used: 200 times</translation>
    </message>
    <message>
        <source>Pris: 2000 kr</source>
        <translation>Price: 2000 kr</translation>
    </message>
    <message>
        <source>Du har köpt en Rostpannan.</source>
        <translation>You have bought a Rostpannan.</translation>
    </message>
    <message>
        <source>Du har en brännare som håller 200 bränningar.</source>
        <translation>You have a still that lasts 200 runs.</translation>
    </message>
    <message>
        <source>Du har en brännare som bränner 5 liter per dag och håller 200 bränningar.</source>
        <translation>You have a still that distils 5 liters a day and lasts 200 runs.</translation>
    </message>
    <message>
        <source>Du kan bränna max 5 liter per dag.</source>
        <translation>You can distil max 5 liters a day.</translation>
    </message>
    <message>
        <source>Bränner 10 liter per dag.</source>
        <translation>Distils 10 liters a day.</translation>
    </message>
    <message>
        <source>Kan användas: 250 gånger</source>
        <translation>Can be used: 250 times</translation>
    </message>
    <message>
        <source>Pris: 8000 kr</source>
        <translation>Price: 8000 kr</translation>
    </message>
    <message>
        <source>Du har köpt en Pro Burner.</source>
        <translation>You have bought a Pro Burner.</translation>
    </message>
    <message>
        <source>Du har en brännare som håller 250 bränningar.</source>
        <translation>You have a still that lasts 250 runs.</translation>
    </message>
    <message>
        <source>Du har en brännare som bränner 10 liter per dag och håller 250 bränningar.</source>
        <translation>You have a still that distils 10 liters a day and lasts 250 runs.</translation>
    </message>
    <message>
        <source>Du kan bränna max 10 liter per dag.</source>
        <translation>You can distil max 10 liters a day.</translation>
    </message>
    <message>
        <source>Bränner 20 liter per dag.</source>
        <translation>Distils 20 liters a day.</translation>
    </message>
    <message>
        <source>Kan användas: 300 gånger</source>
        <translation>Can be used: 300 times</translation>
    </message>
    <message>
        <source>Pris: 20000 kr</source>
        <translation>Price: 20000 kr</translation>
    </message>
    <message>
        <source>Du har köpt en Speedi Active.</source>
        <translation>You have bought a Speedi Active.</translation>
    </message>
    <message>
        <source>Du har en brännare som håller 300 bränningar.</source>
        <translation>You have a still that lasts 300 runs.</translation>
    </message>
    <message>
        <source>Du har en brännare som bränner 20 liter per dag och håller 300 bränningar.</source>
        <translation>You have a still that distils 20 liters a day and lasts 300 runs.</translation>
    </message>
    <message>
        <source>Du kan bränna max 20 liter per dag.</source>
        <translation>You can distil max 20 liters a day.</translation>
    </message>
    <message>
        <source>Bränner 100 liter per dag.</source>
        <translation>Distils 100 liters a day.</translation>
    </message>
    <message>
        <source>Kan användas: 400 gånger</source>
        <translation>Can be used: 400 times</translation>
    </message>
    <message>
        <source>Pris: 200000 kr</source>
        <translation>Price: 200000 kr</translation>
    </message>
    <message>
        <source>Du har köpt en Big Mama.</source>
        <translation>You have bought a Big Mama.</translation>
    </message>
    <message>
        <source>Du har en brännare som håller 400 bränningar.</source>
        <translation>You have a still that lasts 400 runs.</translation>
    </message>
    <message>
        <source>Du har en brännare som bränner 100 liter per dag och håller 400 bränningar.</source>
        <translation>You have a still that distils 100 liters a day and lasts 400 runs.</translation>
    </message>
    <message>
        <source>Du kan bränna max 100 liter per dag.</source>
        <translation>You can distil max 100 liters a day.</translation>
    </message>
    <message>
        <source>Du har ingen brännare.</source>
        <translation>You have no still.</translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>fel i data</source>
        <translation>error in data</translation>
    </message>
    <message>
        <source>Skriv in i vilket filnamn spelet ska sparas i.</source>
        <translation>Type in the file name to save the game in.</translation>
    </message>
    <message>
        <source>Det finns redan ett sparat spel som heter </source>
        <translation>There is already a saved game called </translation>
    </message>
    <message>
        <source>. Vill du ersätta det?</source>
        <translation>. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source> Du har fixat en ny langare.</source>
        <translation> You have fixed yourself a new dealer.</translation>
    </message>
    <message>
        <source>Grattis!! Du har sålt </source>
        <translation>Congrats!! You have sold </translation>
    </message>
    <message>
        <source> Liter.</source>
        <translation> Liters.</translation>
    </message>
    <message>
        <source>Oj!!! Polisen tar all din sprit.</source>
        <translation>Oops!!! The police take all your booze.</translation>
    </message>
    <message>
        <source>Du har ingen sprit!!!</source>
        <translation>You have no booze!!!</translation>
    </message>
    <message>
        <source>Grattis Du har sålt </source>
        <translation>Congrats You have sold </translation>
    </message>
    <message>
        <source> liter sprit.</source>
        <translation> liters of booze.</translation>
    </message>
    <message>
        <source>Du har sålt </source>
        <translation>You have sold </translation>
    </message>
    <message>
        <source> liter sprit</source>
        <translation> liters of booze</translation>
    </message>
    <message>
        <source>Oj!! Du mister all sprit plus hälften av alla pengarn.</source>
        <translation>Oops!! You lose all the booze plus half of all the dough.</translation>
    </message>
    <message>
        <source>Problem!! Du mister all sprit plus hälften av alla pengarn.</source>
        <translation>Problem!! You lose all the booze plus half of all the dough.</translation>
    </message>
    <message>
        <source>Du känner ingen langare.</source>
        <translation>You dont know any dealers.</translation>
    </message>
    <message>
        <source>Du har ingen sprit att sälja</source>
        <translation>You have no booze to sell</translation>
    </message>
    <message>
        <source>Grattis Du vann!!!</source>
        <translation>Congrats You won!!!</translation>
    </message>
    <message>
        <source>Loser!!!!</source>
        <translation>Loser!!!!</translation>
    </message>
    <message>
        <source>Du har ingen sprit att satsa.</source>
        <translation>You have no booze to bet.</translation>
    </message>
    <message>
        <source>Du ger bort </source>
        <translation>You give away </translation>
    </message>
    <message>
        <source> till den skabbiga kunden.</source>
        <translation> to the scabby customer.</translation>
    </message>
    <message>
        <source>OTUR!! Du blir huggen till döds av den aggressiva kunden.</source>
        <translation>BAD LUCK!! You get stabbed to death by the aggressive customer.</translation>
    </message>
    <message>
        <source>TUR!! Du sprang ifrån den aggressiva kunden.</source>
        <translation>LUCKY!! You outran the aggressive customer.</translation>
    </message>
</context>
<context>
    <name>fara11</name>
    <message>
        <source>Fara</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>En aggressiv kund kommer fram till dig och kräver alla pengar du har på dig.</source>
        <translation>An aggressive customer walks up to you and demands all the money you have on you.</translation>
    </message>
    <message>
        <source>Ge bort pengarna.</source>
        <translation>Give away the money.</translation>
    </message>
    <message>
        <source>Springa!!!</source>
        <translation>Run!!!</translation>
    </message>
</context>
<context>
    <name>services</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nej</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avbryt</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>slutet</name>
    <message>
        <source>Grattis Du klarade dig till slutet</source>
        <translation>Congrats You made it to the end</translation>
    </message>
    <message>
        <source>Pengar:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Langare:</source>
        <translation>Dealers:</translation>
    </message>
    <message>
        <source>Avsluta</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
