<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sv">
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
    <name>Coach</name>
    <message>
        <source>tog ut pengar ur %1</source>
        <translation>took money out of %1</translation>
    </message>
    <message>
        <source>satte in pengar i %1</source>
        <translation>put money into %1</translation>
    </message>
    <message>
        <source>en gång</source>
        <translation>once</translation>
    </message>
    <message>
        <source>%1 gånger</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>köpte en brännare</source>
        <translation>bought a still</translation>
    </message>
    <message>
        <source>brände</source>
        <translation>distilled</translation>
    </message>
    <message>
        <source>sålde på stan</source>
        <translation>sold in town</translation>
    </message>
    <message>
        <source>sålde till langarna</source>
        <translation>sold to the dealers</translation>
    </message>
    <message>
        <source>spelade Dubbel Chansen</source>
        <translation>played Double Chance</translation>
    </message>
    <message>
        <source>satte en sats på jäsning</source>
        <translation>set one batch fermenting</translation>
    </message>
    <message>
        <source>satte %1 satser på jäsning</source>
        <translation>set %1 batches fermenting</translation>
    </message>
    <message>
        <source>handlade</source>
        <translation>went shopping</translation>
    </message>
    <message>
        <source>väntade</source>
        <translation>waited</translation>
    </message>
    <message>
        <source>dag %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>dag %1–%2</source>
        <translation>days %1–%2</translation>
    </message>
    <message>
        <source>år %1, </source>
        <translation>year %1, </translation>
    </message>
    <message>
        <source>par </source>
        <translation>par </translation>
    </message>
    <message>
        <source>du </source>
        <translation>you </translation>
    </message>
    <message>
        <source>Bankerna: %1</source>
        <translation>The banks: %1</translation>
    </message>
    <message>
        <source>Du tappade %1 kr mot par.</source>
        <translation>You lost %1 kr against par.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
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
    <message>
        <source>--kod behöver en spelkod</source>
        <translation>--kod needs a game code</translation>
    </message>
    <message>
        <source>spelkoden %1: %2</source>
        <translation>game code %1: %2</translation>
    </message>
    <message>
        <source>--visa behöver en fil</source>
        <translation>--visa needs a file</translation>
    </message>
    <message>
        <source>Användning: drankbaronen [flaggor]
Drankbaronen: bränn, sälj och bli rik. Ett handelsspel för en spelare.

Flaggor:
  -h, --help        Visar den här hjälpen och avslutar.
  -v, --version     Visar versionen och avslutar.
  --lang &lt;sv|en&gt;    Spelets språk: sv (svenska) eller en (engelska).
  --kod &lt;spelkod&gt;   Börjar spelet med koden ifylld: välj person och tryck Klar.
  --visa &lt;fil&gt;      Prövar ett spelbevis (.drankbaron): spelar det igen och säger om det stämmer.

Spelet styrs med musen eller helt med tangentbordet (F1 i spelet visar tangenterna).
Mer i manualsidan: man 6 drankbaronen
</source>
        <translation>Usage: drankbaronen [options]
Drankbaronen: distil, sell and get rich. A trading game for one player.

Options:
  -h, --help        Shows this help and quits.
  -v, --version     Shows the version and quits.
  --lang &lt;sv|en&gt;    The game&apos;s language: sv (Swedish) or en (English).
  --kod &lt;code&gt;      Starts the game with the code filled in: choose a character and press Done.
  --visa &lt;file&gt;     Tries a game proof (.drankbaron): plays it again and says whether it holds.

The game is played with the mouse, or with the keyboard alone (F1 in the game shows the keys).
More in the manual page: man 6 drankbaronen
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Hjälpen</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Nästa dag</source>
        <translation>Next day</translation>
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
        <source>Spara spel</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Dagbok</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Inställningar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Välj en tangent i taget.</source>
        <translation>Choose one key at a time.</translation>
    </message>
    <message>
        <source>%1 kan inte bli ett kommandos tangent: välj en funktionstangent (F1, F2 ...) eller en tangent med Ctrl.</source>
        <translation>%1 cannot be a command&apos;s key: choose a function key (F1, F2 ...) or a key with Ctrl.</translation>
    </message>
    <message>
        <source>%1 är redan tangenten för %2. Välj en annan tangent.</source>
        <translation>%1 is already the key for %2. Choose another key.</translation>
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
    <name>GameCode</name>
    <message>
        <source>Skriv in en spelkod.</source>
        <translation>Type in a game code.</translation>
    </message>
    <message>
        <source>En spelkod har 10 tecken, den här har %1. Se efter att den är rätt skriven.</source>
        <translation>A game code has 10 characters; this one has %1. Check that it is typed correctly.</translation>
    </message>
    <message>
        <source>Tecknet %1 finns inte i spelkoder. De har siffrorna 2 till 9 och bokstäverna A till Z utom I, L och O.</source>
        <translation>The character %1 is never in a game code. Codes have the digits 2 to 9 and the letters A to Z except I, L and O.</translation>
    </message>
    <message>
        <source>Spelkoden stämmer inte. Se efter att den är rätt skriven.</source>
        <translation>The game code does not check out. Check that it is typed correctly.</translation>
    </message>
    <message>
        <source>Spelkoden är gjord för en annan version av spelets regler och kan inte spelas i den här versionen.</source>
        <translation>The game code was made for another version of the game&apos;s rules and cannot be played in this version.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Köpte %1%2 Det kostade %3 kr.</source>
        <translation>Bought %1%2 It cost %3 kr.</translation>
    </message>
    <message>
        <source>Satte in %1 kr i %2.</source>
        <translation>Deposited %1 kr in %2.</translation>
    </message>
    <message>
        <source>Tog ut %1 kr ur %2.</source>
        <translation>Withdrew %1 kr from %2.</translation>
    </message>
    <message>
        <source>Spelet sparades.</source>
        <translation>The game was saved.</translation>
    </message>
    <message>
        <source>Spelet laddades.</source>
        <translation>The game was loaded.</translation>
    </message>
    <message>
        <source>Spelet är slut. Förmögenhet: %1 kr.</source>
        <translation>The game is over. Worth: %1 kr.</translation>
    </message>
    <message>
        <source>En aggressiv kund dyker upp.</source>
        <translation>An aggressive customer turns up.</translation>
    </message>
    <message>
        <source>År</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Dag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Veckodag</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Förmögenhet</source>
        <translation>Worth</translation>
    </message>
    <message>
        <source>Pengar</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Sprit</source>
        <translation>Liquor</translation>
    </message>
    <message>
        <source>Mäsk</source>
        <translation>Mash</translation>
    </message>
    <message>
        <source>Langare</source>
        <translation>Dealers</translation>
    </message>
    <message>
        <source>Händelser</source>
        <translation>Events</translation>
    </message>
    <message numerus="yes">
        <source>Satte %n liter mäsk på jäsning.</source>
        <translation>
            <numerusform>Set %n liter of mash to ferment.</numerusform>
            <numerusform>Set %n liters of mash to ferment.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>En sats på %n liter mäsk är färdig.</source>
        <translation>
            <numerusform>A batch of %n liter of mash is ready.</numerusform>
            <numerusform>A batch of %n liters of mash is ready.</numerusform>
        </translation>
    </message>
    <message>
        <source>Brände %1 sprit av %2 mäsk.</source>
        <translation>Distilled %1 of liquor from %2 of mash.</translation>
    </message>
    <message numerus="yes">
        <source>%n liter</source>
        <translation>
            <numerusform>%n liter</numerusform>
            <numerusform>%n liters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ett nytt spel på %n år börjar.</source>
        <translation>
            <numerusform>A new game of %n year begins.</numerusform>
            <numerusform>A new game of %n years begins.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Sätter in summan i rutan (Enter i rutan).</source>
        <translation>Deposits the amount in the box (Enter in the box).</translation>
    </message>
    <message>
        <source>Tar ut summan i rutan.</source>
        <translation>Takes out the amount in the box.</translation>
    </message>
    <message>
        <source>Sätter in alla pengar du har i handen.</source>
        <translation>Deposits all the money in your hand.</translation>
    </message>
    <message>
        <source>Tar ut allt du har i banken.</source>
        <translation>Takes out everything you have in the bank.</translation>
    </message>
    <message>
        <source>Stänger banken (Esc).</source>
        <translation>Closes the bank (Esc).</translation>
    </message>
    <message>
        <source>Laddar spelet som är markerat (Enter eller dubbelklick i listan).</source>
        <translation>Loads the game picked in the list (Enter or a double-click in the list).</translation>
    </message>
    <message>
        <source>Stänger utan att ladda (Esc).</source>
        <translation>Closes without loading (Esc).</translation>
    </message>
    <message>
        <source>Stänger rutan (Esc).</source>
        <translation>Closes the window (Esc).</translation>
    </message>
    <message>
        <source>Spelets storlek, språk och tangenter; även Alt+I.</source>
        <translation>The game&apos;s size, language and keys; also Alt+I.</translation>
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
    <name>PlayerData</name>
    <message>
        <source>Mappen %1 gick inte att skapa, så spelet sparar inget där.</source>
        <translation>The folder %1 could not be made, so the game saves nothing there.</translation>
    </message>
    <message>
        <source>Mappen %1 används inte: den är en länk och inte en riktig mapp.</source>
        <translation>The folder %1 is not used: it is a link, not a real folder.</translation>
    </message>
    <message>
        <source>Mappen %1 används inte: där finns något annat än en mapp.</source>
        <translation>The folder %1 is not used: something other than a folder is there.</translation>
    </message>
    <message>
        <source>Mappen %1 används inte: den ägs av en annan användare.</source>
        <translation>The folder %1 is not used: it belongs to another user.</translation>
    </message>
    <message>
        <source>Mappen %1 används inte: andra användare kan skriva i den.</source>
        <translation>The folder %1 is not used: other users can write in it.</translation>
    </message>
    <message>
        <source>Mappen %1 används inte: den gick inte att öppna.</source>
        <translation>The folder %1 is not used: it could not be opened.</translation>
    </message>
    <message>
        <source>Filen %1 gick inte att skriva.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>PlayerFiles</name>
    <message>
        <source>Listan över avslutade spel</source>
        <translation>The list of ended games</translation>
    </message>
    <message>
        <source>en ny lista</source>
        <translation>a new list</translation>
    </message>
    <message>
        <source>Topplistan</source>
        <translation>The high-score list</translation>
    </message>
    <message>
        <source>Listan över veckans spel</source>
        <translation>The list of the games of the week</translation>
    </message>
    <message>
        <source>Statistiken</source>
        <translation>The statistics file</translation>
    </message>
    <message>
        <source>en ny statistik</source>
        <translation>a new statistics file</translation>
    </message>
    <message>
        <source>Listan över hur långt spelen kommit</source>
        <translation>The list of how far the games have come</translation>
    </message>
    <message>
        <source>Listan över spelade koder</source>
        <translation>The list of codes played</translation>
    </message>
    <message>
        <source>Listorna hölls upptagna av ett annat spel för länge, så de lämnades orörda. Nästa spel som slutar försöker igen.</source>
        <translation>Another game kept the lists busy for too long, so they were left untouched. The next game that ends tries again.</translation>
    </message>
    <message>
        <source>Låsfilen %1 ägs av en annan användare och gick inte att lägga undan, så listorna lämnades orörda.</source>
        <translation>The lock file %1 belongs to another user and could not be set aside, so the lists were left untouched.</translation>
    </message>
    <message>
        <source>Låsfilen %1 gick inte att använda, så listorna lämnades orörda.</source>
        <translation>The lock file %1 could not be used, so the lists were left untouched.</translation>
    </message>
    <message>
        <source>%1 %2 gick inte att öppna. Den har lämnats som den är, och inget skrivs i den.</source>
        <translation>%1 %2 could not be opened. It has been left as it is, and nothing is written to it.</translation>
    </message>
    <message>
        <source>%1 %2 ägs av en annan användare och läses inte. Den har lämnats som den är, och inget skrivs i den.</source>
        <translation>%1 %2 belongs to another user and is not read. It has been left as it is, and nothing is written to it.</translation>
    </message>
    <message>
        <source>%1 gick inte att läsa. Den har lagts undan som %2 och %3 börjar.</source>
        <translation>%1 could not be read. It has been put aside as %2 and %3 begins.</translation>
    </message>
    <message>
        <source>%1 %2 gick inte att läsa och inte heller att lägga undan. Den har lämnats som den är.</source>
        <translation>%1 %2 could neither be read nor put aside. It has been left as it is.</translation>
    </message>
    <message>
        <source>%1 %2 gick inte att skriva.</source>
        <translation>%1 %2 could not be written.</translation>
    </message>
    <message>
        <source>Låsfilen %1 ägdes av en annan användare och har lagts undan som %2.</source>
        <translation>The lock file %1 belonged to another user and has been put aside as %2.</translation>
    </message>
    <message>
        <source>Listan över avslutade koder</source>
        <translation>The list of codes played to the end</translation>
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
    <name>RunFile</name>
    <message>
        <source>Filen är för stor för att vara ett spelbevis.</source>
        <translation>The file is too large to be a game proof.</translation>
    </message>
    <message>
        <source>Det här är inget spelbevis.</source>
        <translation>This is no game proof.</translation>
    </message>
    <message>
        <source>Spelbeviset är skrivet av en senare version av spelet och kan inte läsas.</source>
        <translation>The game proof was written by a later version of the game and cannot be read.</translation>
    </message>
    <message>
        <source>Spelbeviset är skadat: något saknas eller har ändrats.</source>
        <translation>The game proof is damaged: something is missing or has been changed.</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>Spöket (%1)</source>
        <translation>Ghost (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n år</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>under %1</translation>
    </message>
    <message>
        <source> kr</source>
        <translation> kr</translation>
    </message>
    <message>
        <source>plats %1 i Topplista</source>
        <translation>place %1 in the High Scores</translation>
    </message>
    <message>
        <source>utanför Topplista</source>
        <translation>outside the High Scores</translation>
    </message>
    <message>
        <source>spolat tillbaka</source>
        <translation>rewound</translation>
    </message>
    <message>
        <source>rakt igenom</source>
        <translation>straight through</translation>
    </message>
    <message>
        <source>, övning</source>
        <translation>, practice</translation>
    </message>
</context>
<context>
    <name>Runs</name>
    <message>
        <source>januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>mars</source>
        <translation>March</translation>
    </message>
    <message>
        <source>april</source>
        <translation>April</translation>
    </message>
    <message>
        <source>maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>augusti</source>
        <translation>August</translation>
    </message>
    <message>
        <source>september</source>
        <translation>September</translation>
    </message>
    <message>
        <source>oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>november</source>
        <translation>November</translation>
    </message>
    <message>
        <source>december</source>
        <translation>December</translation>
    </message>
    <message>
        <source>✓ Spelbeviset stämmer: spelat igen slutar det som det säger.</source>
        <translation>✓ The game proof holds: played again, it ends as it says.</translation>
    </message>
    <message>
        <source>Spelbeviset stämmer inte: spelat igen avviker det första gången i %1 %2 (månad %3).</source>
        <translation>The game proof does not hold: played again, it first departs in %1 %2 (month %3).</translation>
    </message>
    <message>
        <source>Spelbeviset är spelat med andra regler (version %1) än det här spelets, så det kan inte prövas.</source>
        <translation>The game proof was played by other rules (version %1) than this game&apos;s, so it cannot be tried.</translation>
    </message>
    <message>
        <source>Spelbeviset börjar när ett spel sparat före spelbevisen laddades, så det kan inte prövas från början.</source>
        <translation>The game proof begins when a game saved before game proofs was loaded, so it cannot be tried from the start.</translation>
    </message>
    <message>
        <source>Spelbeviset är avkortat, så det kan inte prövas.</source>
        <translation>The game proof is cut short, so it cannot be tried.</translation>
    </message>
    <message>
        <source>Namn: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Spelkod: %1, %2 år</source>
        <translation>Game code: %1, %2 years</translation>
    </message>
    <message>
        <source>Spolat tillbaka</source>
        <translation>Rewound</translation>
    </message>
    <message>
        <source>Spelat rakt igenom</source>
        <translation>Played straight through</translation>
    </message>
    <message>
        <source>, övning</source>
        <translation>, practice</translation>
    </message>
    <message>
        <source>slut</source>
        <translation>ended</translation>
    </message>
    <message>
        <source>död</source>
        <translation>dead</translation>
    </message>
    <message>
        <source>pågår</source>
        <translation>still playing</translation>
    </message>
    <message>
        <source>År %1, dag %2: %3</source>
        <translation>Year %1, day %2: %3</translation>
    </message>
    <message>
        <source>Förmögenhet: %1 kr, pengar i handen: %2 kr</source>
        <translation>Worth: %1 kr, money in hand: %2 kr</translation>
    </message>
    <message>
        <source>Langare: %1, sprit bränd: %2 liter, såld: %3 liter</source>
        <translation>Dealers: %1, liquor distilled: %2 liters, sold: %3 liters</translation>
    </message>
    <message>
        <source>Handlingar: %1</source>
        <translation>Actions: %1</translation>
    </message>
    <message>
        <source>Filen %1 gick inte att läsa som ett spelbevis.</source>
        <translation>The file %1 could not be read as a game proof.</translation>
    </message>
    <message>
        <source>Spelbeviset kunde inte sparas.</source>
        <translation>The game proof could not be saved.</translation>
    </message>
    <message>
        <source>Det finns redan %1 vänners spelbevis: ta bort något först.</source>
        <translation>There are already %1 friends&apos; game proofs: remove one first.</translation>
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
    <name>Settings</name>
    <message>
        <source> Spelet använder standardinställningarna.</source>
        <translation> The game uses the default settings.</translation>
    </message>
    <message>
        <source>Inställningsfilen %1 ägs av en annan användare och läses inte.</source>
        <translation>The settings file %1 belongs to another user and is not read.</translation>
    </message>
    <message>
        <source>Inställningsfilen %1 är ingen vanlig fil och läses inte.</source>
        <translation>The settings file %1 is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>Inställningsfilen %1 gick inte att läsa.</source>
        <translation>The settings file %1 could not be read.</translation>
    </message>
    <message>
        <source>Inställningsfilen %1 var trasig och har lagts undan som %2.</source>
        <translation>The settings file %1 was broken and has been put aside as %2.</translation>
    </message>
    <message>
        <source>Inställningsfilen %1 var trasig och gick inte att lägga undan.</source>
        <translation>The settings file %1 was broken and could not be put aside.</translation>
    </message>
    <message>
        <source> Inställningarna sparades inte.</source>
        <translation> The settings were not saved.</translation>
    </message>
    <message>
        <source>Inställningarna gick inte att spara i %1.</source>
        <translation>The settings could not be saved in %1.</translation>
    </message>
    <message>
        <source>Tangenterna i inställningarna gick inte att använda. Spelet använder standardinställningarna.</source>
        <translation>The keys in the settings could not be used. The game uses the default settings.</translation>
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
    <message>
        <source>Svar</source>
        <translation>Answer</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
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
    <name>ui::BankDialog</name>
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
    <message>
        <source>Belopp</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Bankens bild</source>
        <translation>The bank&apos;s picture</translation>
    </message>
</context>
<context>
    <name>ui::CoachWindow</name>
    <message>
        <source>Vad kostade mest?</source>
        <translation>What cost the most?</translation>
    </message>
    <message>
        <source>Där tappade du mest mot par</source>
        <translation>Where you lost most against par</translation>
    </message>
    <message>
        <source>Titta</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Spelar par:s år från den första dagen av sträckan.</source>
        <translation>Plays par&apos;s year from the first day of the stretch.</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger fönstret (Esc).</source>
        <translation>Closes the window (Esc).</translation>
    </message>
    <message>
        <source>Du låg aldrig längre efter par än i början.</source>
        <translation>You were never further behind par than at the start.</translation>
    </message>
</context>
<context>
    <name>ui::CustomerDialog</name>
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
    <message>
        <source>Ger den aggressiva kunden alla pengar du har i handen; banken behåller sina.</source>
        <translation>Gives the aggressive customer all the money in your hand; the banks keep theirs.</translation>
    </message>
    <message>
        <source>Spring din väg: oftast kommer du undan, men inte alltid.</source>
        <translation>Run for it: you usually get away, but not always.</translation>
    </message>
</context>
<context>
    <name>ui::DayNews</name>
    <message>
        <source>Det senaste dagen förde med sig.</source>
        <translation>What the last day brought.</translation>
    </message>
    <message>
        <source>Dag %1 år %2, %3.</source>
        <translation>Day %1 of %2, %3.</translation>
    </message>
    <message>
        <source>Pengar: %1 kr.</source>
        <translation>Money: %1 kr.</translation>
    </message>
    <message>
        <source>Sprit: %1 liter.</source>
        <translation>Booze: %1 liters.</translation>
    </message>
    <message>
        <source>Mäsk: %1 liter.</source>
        <translation>Mash: %1 liters.</translation>
    </message>
    <message>
        <source>Langare: %1.</source>
        <translation>Dealers: %1.</translation>
    </message>
    <message>
        <source>Socker: %1 hg.</source>
        <translation>Sugar: %1 hg.</translation>
    </message>
    <message>
        <source>Jäst: %1 paket.</source>
        <translation>Yeast: %1 packs.</translation>
    </message>
    <message>
        <source>Kål: %1 kg.</source>
        <translation>Cabbage: %1 kg.</translation>
    </message>
    <message>
        <source>NeutralBanken: %1 kr.</source>
        <translation>NeutralBank: %1 kr.</translation>
    </message>
    <message>
        <source>SmulleBanken: %1 kr.</source>
        <translation>SmulleBank: %1 kr.</translation>
    </message>
    <message>
        <source>Buffelns Maffia Bank: %1 kr.</source>
        <translation>Buffalo&apos;s Mafia Bank: %1 kr.</translation>
    </message>
</context>
<context>
    <name>ui::EndScreen</name>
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
    <message>
        <source>Totalt:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Bränt:</source>
        <translation>Made:</translation>
    </message>
    <message>
        <source>Sålt:</source>
        <translation>Sold:</translation>
    </message>
    <message>
        <source>Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften.</source>
        <translation>Money and banks at the end of every day; the dashed lines are the new years.</translation>
    </message>
    <message>
        <source>Topplista</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Visar Topplista med din plats markerad.</source>
        <translation>Shows the High Scores with your place marked.</translation>
    </message>
    <message>
        <source>Avslutar programmet.</source>
        <translation>Quits the program.</translation>
    </message>
    <message>
        <source> kr</source>
        <translation> kr</translation>
    </message>
    <message>
        <source> liter sprit</source>
        <translation> liters of booze</translation>
    </message>
    <message>
        <source> år</source>
        <translation> years</translation>
    </message>
    <message>
        <source>Du kom på plats </source>
        <translation>You came in at place </translation>
    </message>
    <message>
        <source> i Topplista för </source>
        <translation> in the High Scores for </translation>
    </message>
    <message>
        <source>Det fattades </source>
        <translation>You were </translation>
    </message>
    <message>
        <source> kr till tionde platsen i Topplista för </source>
        <translation> kr short of tenth place in the High Scores for </translation>
    </message>
    <message>
        <source>Topplistan kunde inte sparas.</source>
        <translation>The high scores could not be saved.</translation>
    </message>
    <message>
        <source>Huvudmeny</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Förmögenheten dag för dag</source>
        <translation>Your fortune day by day</translation>
    </message>
    <message>
        <source>Tillbaka till huvudmenyn.</source>
        <translation>Back to the main menu.</translation>
    </message>
    <message>
        <source>I handen: </source>
        <translation>In hand: </translation>
    </message>
    <message>
        <source>Inga dagar att visa.</source>
        <translation>No days to show.</translation>
    </message>
    <message>
        <source>Spelet har redan slutat en gång: Topplista är som den var.</source>
        <translation>This game has ended once already: the high scores are as they were.</translation>
    </message>
    <message>
        <source>Spelet kom inte med i Topplista.</source>
        <translation>The game did not make it into the high scores.</translation>
    </message>
    <message>
        <source>Namnet är för långt för Topplista och står där kortat till </source>
        <translation>The name is too long for the high scores and stands there cut to </translation>
    </message>
    <message>
        <source> tecken: </source>
        <translation> characters: </translation>
    </message>
    <message>
        <source>Spela samma år igen</source>
        <translation>Play the same year again</translation>
    </message>
    <message>
        <source>Börjar ett nytt spel med samma spelkod, längd, person och namn: samma år, med samma tur.</source>
        <translation>Starts a new game with the same game code, length, character and name: the same year, with the same luck.</translation>
    </message>
    <message>
        <source>Samma spelkod, längd, person och namn: samma år, med samma tur.</source>
        <translation>The same game code, length, character and name: the same year, with the same luck.</translation>
    </message>
    <message>
        <source>Spelkod: </source>
        <translation>Game code: </translation>
    </message>
    <message>
        <source> Plats </source>
        <translation> Place </translation>
    </message>
    <message>
        <source> i veckans spel.</source>
        <translation> in the game of the week.</translation>
    </message>
    <message>
        <source>Dagbok</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Allt som hände i spelet, dag för dag (F8).</source>
        <translation>Everything that happened in the game, day by day (F8).</translation>
    </message>
    <message>
        <source>Spara bild</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Sparar diagrammet som en PNG-bild.</source>
        <translation>Saves the chart as a PNG picture.</translation>
    </message>
    <message>
        <source>Spara tabell</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Sparar dagarna som en CSV-tabell.</source>
        <translation>Saves the days as a CSV table.</translation>
    </message>
    <message>
        <source>Spolat tillbaka</source>
        <translation>Rewound</translation>
    </message>
    <message>
        <source>Spelat rakt igenom</source>
        <translation>Played straight through</translation>
    </message>
    <message>
        <source>, övning</source>
        <translation>, practice</translation>
    </message>
    <message>
        <source>Spelet laddades från en dag före den längsta det hade nått.</source>
        <translation>The game was loaded from a day before the furthest it had reached.</translation>
    </message>
    <message>
        <source>Spelet laddades aldrig från en tidigare dag än den längsta det hade nått.</source>
        <translation>The game was never loaded from a day before the furthest it had reached.</translation>
    </message>
    <message numerus="yes">
        <source>%n dagar: från %1 kr första dagen till %2 kr sista dagen, högst %3 kr, lägst %4 kr.</source>
        <translation>
            <numerusform>%n day: from %1 kr on the first day to %2 kr on the last, highest %3 kr, lowest %4 kr.</numerusform>
            <numerusform>%n days: from %1 kr on the first day to %2 kr on the last, highest %3 kr, lowest %4 kr.</numerusform>
        </translation>
    </message>
    <message>
        <source>Titta på året</source>
        <translation>Watch the year</translation>
    </message>
    <message>
        <source>Spelar året igen dag för dag.</source>
        <translation>Plays the year again day by day.</translation>
    </message>
    <message>
        <source>Spara spelbevis</source>
        <translation>Save game proof</translation>
    </message>
    <message>
        <source>Sparar spelbeviset: en liten fil som bevisar året och som en vän kan pröva, titta på och tävla mot.</source>
        <translation>Saves the game proof: a small file that proves the year, for a friend to verify, watch and race.</translation>
    </message>
    <message>
        <source>Kopiera spelbevis</source>
        <translation>Copy game proof</translation>
    </message>
    <message>
        <source>Kopierar spelbeviset som text, att klistra in i ett meddelande.</source>
        <translation>Copies the game proof as text, to paste into a message.</translation>
    </message>
    <message>
        <source>Kopiera resultat</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Kopierar en rad om spelet: spelkod, längd, förmögenhet, plats och året i en kurva.</source>
        <translation>Copies one line about the game: code, length, worth, place and the year as a curve.</translation>
    </message>
    <message>
        <source>Resultatet är kopierat.</source>
        <translation>The result is copied.</translation>
    </message>
    <message>
        <source>Par: det bästa år en sökning hittar för spelkoden, med hela årets tur känd.</source>
        <translation>Par: the best year a search finds for the game code, with all of the year&apos;s luck known.</translation>
    </message>
    <message>
        <source>Vad kostade mest?</source>
        <translation>What cost the most?</translation>
    </message>
    <message>
        <source>Visar de tre sträckor av året där du tappade mest mot par, och vad par gjorde då.</source>
        <translation>Shows the three stretches of the year where you lost the most against par, and what par did then.</translation>
    </message>
    <message>
        <source>Par för året räknas ut ...</source>
        <translation>Par for the year is being worked out ...</translation>
    </message>
    <message>
        <source>Par för året: %1 kr. Du nådde %2.</source>
        <translation>Par for the year: %1 kr. You reached %2.</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Förmögenheten efter var tolfte del av spelet: %1 kr.</source>
        <translation>The worth after every twelfth of the game: %1 kr.</translation>
    </message>
</context>
<context>
    <name>ui::FirstWeek</name>
    <message>
        <source>Köp en brännare</source>
        <translation>Buy a still</translation>
    </message>
    <message>
        <source>Börja med en brännare: tryck på Köpa brännare (%1), bläddra med Nästa och köp med Köp. Rostpannan räcker gott i början.</source>
        <translation>Start with a still: press Buy a still (%1), browse with Next and buy with Buy. Rostpannan does well to begin with.</translation>
    </message>
    <message>
        <source>Socker, jäst och kål</source>
        <translation>Sugar, yeast and cabbage</translation>
    </message>
    <message>
        <source>Köp sedan i Affär (%1): %2 hg socker och %3 paket jäst blir en sats mäsk. Kål behöver du när du bränner.</source>
        <translation>Then buy in the Shop (%1): %2 hg of sugar and %3 pack of yeast make a batch of mash. You need cabbage when you distil.</translation>
    </message>
    <message>
        <source>Sätt mäsken på jäsning</source>
        <translation>Set the mash to ferment</translation>
    </message>
    <message>
        <source>Du har socker och jäst till en sats: öppna Mäsk (%1) och tryck på Starta jäsning.</source>
        <translation>You have sugar and yeast for a batch: open Mash (%1) and press Start fermenting.</translation>
    </message>
    <message>
        <source>Mäsken jäser</source>
        <translation>The mash ferments</translation>
    </message>
    <message>
        <source>En sats jäser i %1 dagar. Tryck på nästa dag (%2) för att låta dagarna gå; upp till %3 satser kan jäsa på en gång.</source>
        <translation>A batch ferments for %1 days. Press next day (%2) to let the days go by; up to %3 batches can ferment at once.</translation>
    </message>
    <message>
        <source>Dags att bränna</source>
        <translation>Time to distil</translation>
    </message>
    <message>
        <source>Mäsken är klar! Bränn den till sprit i Bränna (%1): en bränning om dagen, och varje bränning tar kål.</source>
        <translation>The mash is ready! Distil it into booze in Distil (%1): one run a day, and every run takes cabbage.</translation>
    </message>
    <message>
        <source>Sälj spriten</source>
        <translation>Sell the booze</translation>
    </message>
    <message>
        <source>Sälj i Sälja sprit (%1): på stan för %2 kr litern, eller till dina langare för %3 kr. På stan får du ibland en ny langare.</source>
        <translation>Sell in Sell booze (%1): on the street for %2 kr a liter, or to your dealers for %3 kr. On the street you sometimes get a new dealer.</translation>
    </message>
    <message>
        <source>Bankerna</source>
        <translation>The banks</translation>
    </message>
    <message>
        <source>I Bank (%1) finns tre banker som räknas varje måndag: NeutralBanken är säker, SmulleBanken kan dubbla eller halvera, och Buffelns Maffia Bank ger hög ränta men kan ta allt.</source>
        <translation>In Bank (%1) there are three banks, settled every Monday: NeutralBank is safe, SmulleBank may double or halve, and Buffalo&apos;s Mafia Bank pays high interest but may take everything.</translation>
    </message>
    <message>
        <source>Visa tips första veckan</source>
        <translation>Show tips the first week</translation>
    </message>
    <message>
        <source>Korta tips på spelskärmen de första dagarna: vad du ska köpa, när du ska bränna och sälja.</source>
        <translation>Short tips on the game screen the first days: what to buy, when to distil and sell.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Visa inga fler tips</source>
        <translation>Show no more tips</translation>
    </message>
    <message>
        <source>Döljer tipset tills nästa kommer.</source>
        <translation>Hides the tip until the next one comes.</translation>
    </message>
    <message>
        <source>Stänger av tipsen; du kan slå på dem igen när du väljer person.</source>
        <translation>Turns the tips off; you can turn them on again when you choose your person.</translation>
    </message>
</context>
<context>
    <name>ui::FriendsWindow</name>
    <message numerus="yes">
        <source>%n år</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source> kr</source>
        <translation> kr</translation>
    </message>
    <message>
        <source>  (spolat tillbaka)</source>
        <translation>  (rewound)</translation>
    </message>
    <message>
        <source>  (övning)</source>
        <translation>  (practice)</translation>
    </message>
    <message>
        <source>Vänners spelbevis</source>
        <translation>Friends&apos; game proofs</translation>
    </message>
    <message>
        <source>Spelkod, längd, namn och förmögenhet. Varje spelbevis är prövat: det slutar som det säger.</source>
        <translation>Game code, length, name and worth. Every game proof has been verified: it ends as it says.</translation>
    </message>
    <message>
        <source>Inga vänners spelbevis ännu. Öppna ett med &quot;Öppna spelbevis&quot;.</source>
        <translation>No friends&apos; game proofs yet. Open one with &quot;Open game proof&quot;.</translation>
    </message>
    <message>
        <source>Titta på året</source>
        <translation>Watch the year</translation>
    </message>
    <message>
        <source>Spara spelbevis</source>
        <translation>Save game proof</translation>
    </message>
    <message>
        <source>Ta bort</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Öppna spelbevis</source>
        <translation>Open game proof</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ta bort spelbeviset från %1?</source>
        <translation>Remove the game proof from %1?</translation>
    </message>
    <message>
        <source>Spelbeviset kunde inte tas bort.</source>
        <translation>The game proof could not be removed.</translation>
    </message>
</context>
<context>
    <name>ui::GameScreen</name>
    <message>
        <source>B a n k e n</source>
        <translation>T h e  B a n k</translation>
    </message>
    <message>
        <source>D u  h a r  i n g e n  b r ä n n a r e ! !</source>
        <translation>Y o u  h a v e  n o  s t i l l ! !</translation>
    </message>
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
        <source>Brännarbutiken: köp en brännare att bränna sprit med.</source>
        <translation>The still shop: buy a still to make booze with.</translation>
    </message>
    <message>
        <source>Affären: köp socker, jäst och kål.</source>
        <translation>The shop: buy sugar, yeast and cabbage.</translation>
    </message>
    <message>
        <source>Mäskrummet: sätt socker och jäst på jäsning.</source>
        <translation>The mash room: set sugar and yeast fermenting.</translation>
    </message>
    <message>
        <source>Bränn mäsk till sprit; varje bränning tar en dag.</source>
        <translation>Distil mash into booze; every run takes a day.</translation>
    </message>
    <message>
        <source>Sälj sprit på stan eller till langare, eller spela Dubbel Chansen.</source>
        <translation>Sell booze in town or to your dealers, or play Double Chance.</translation>
    </message>
    <message>
        <source>Banken: sätt in och ta ut pengar i tre banker.</source>
        <translation>The bank: put money into three banks and take it out.</translation>
    </message>
    <message>
        <source>Gå vidare till nästa dag.</source>
        <translation>Move on to the next day.</translation>
    </message>
    <message>
        <source>Spara spelet under ett namn.</source>
        <translation>Save the game under a name.</translation>
    </message>
    <message>
        <source>Så spelar du.</source>
        <translation>How to play.</translation>
    </message>
    <message>
        <source>Till huvudmenyn; spelet väntar på Spela vidare.</source>
        <translation>To the main menu; the game waits for Continue.</translation>
    </message>
    <message>
        <source>Avsluta; spelet sparas som Senast spelat.</source>
        <translation>Quit; the game is kept as Senast spelat.</translation>
    </message>
    <message>
        <source>Om spelet.</source>
        <translation>About the game.</translation>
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
        <source>M ä s k  R u m m e t</source>
        <translation>T h e  M a s h  R o o m</translation>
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
        <source>B u f f e l n s  A f f är</source>
        <translation>T h e  B u f f a l o &apos; s  S h op</translation>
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
        <source>Antal hg socker</source>
        <translation>Hectograms of sugar</translation>
    </message>
    <message>
        <source>Antal paket jäst</source>
        <translation>Packs of yeast</translation>
    </message>
    <message>
        <source>Antal kg kål</source>
        <translation>Kilograms of cabbage</translation>
    </message>
    <message>
        <source>Dagar kvar för varje sats</source>
        <translation>Days left for each batch</translation>
    </message>
    <message>
        <source>Liter mäsk i varje sats</source>
        <translation>Liters of mash in each batch</translation>
    </message>
    <message>
        <source>Köp jäst</source>
        <translation>Buy yeast</translation>
    </message>
    <message>
        <source>Köp kål</source>
        <translation>Buy cabbage</translation>
    </message>
    <message>
        <source>Visa nästa brännare.</source>
        <translation>Show the next still.</translation>
    </message>
    <message>
        <source>Köp brännaren som visas.</source>
        <translation>Buy the still on show.</translation>
    </message>
    <message>
        <source>Köp så många hg socker som står i rutan (Enter i rutan).</source>
        <translation>Buy as many hectograms of sugar as the box says (Enter in the box).</translation>
    </message>
    <message>
        <source>Köp så många paket jäst som står i rutan (Enter i rutan).</source>
        <translation>Buy as many packs of yeast as the box says (Enter in the box).</translation>
    </message>
    <message>
        <source>Köp så många kg kål som står i rutan (Enter i rutan).</source>
        <translation>Buy as many kilograms of cabbage as the box says (Enter in the box).</translation>
    </message>
    <message>
        <source>Sätt sockret och jästen på jäsning; en sats varje gång du öppnar mäskrummet.</source>
        <translation>Set the sugar and yeast to ferment; one batch each time you open the mash room.</translation>
    </message>
    <message>
        <source>Bränn mäsk till sprit; det tar en dag.</source>
        <translation>Distil mash into liquor; it takes a day.</translation>
    </message>
    <message>
        <source>Sälj sprit på stan; det tar en dag, och polisen kan komma.</source>
        <translation>Sell liquor in town; it takes a day, and the police may come.</translation>
    </message>
    <message>
        <source>Sälj till dina langare; det tar en dag, och affären kan gå fel.</source>
        <translation>Sell to your dealers; it takes a day, and the deal may go wrong.</translation>
    </message>
    <message>
        <source>Satsa all sprit: dubbelt eller inget.</source>
        <translation>Bet all your liquor: double or nothing.</translation>
    </message>
    <message>
        <source>Öppna NeutralBanken.</source>
        <translation>Open NeutralBanken.</translation>
    </message>
    <message>
        <source>Öppna SmulleBanken.</source>
        <translation>Open SmulleBanken.</translation>
    </message>
    <message>
        <source>Öppna Buffelns Maffia Bank.</source>
        <translation>Open Buffelns Maffia Bank.</translation>
    </message>
    <message>
        <source>Socker: </source>
        <translation>Sugar: </translation>
    </message>
    <message>
        <source> hg</source>
        <translation> hg</translation>
    </message>
    <message>
        <source>Jäst: </source>
        <translation>Yeast: </translation>
    </message>
    <message>
        <source> paket</source>
        <translation> packs</translation>
    </message>
    <message>
        <source>Kål: </source>
        <translation>Cabbage: </translation>
    </message>
    <message>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Saldo: </source>
        <translation>Balance: </translation>
    </message>
    <message>
        <source> kr</source>
        <translation> kr</translation>
    </message>
    <message>
        <source>Spelets kod: samma kod ger samma år, med samma tur, för alla som spelar den.</source>
        <translation>The game&apos;s code: the same code gives the same year, with the same luck, to everyone who plays it.</translation>
    </message>
    <message>
        <source>Spelkod: </source>
        <translation>Game code: </translation>
    </message>
    <message>
        <source>Dagar kvar tills spelet är slut.</source>
        <translation>Days left until the game is over.</translation>
    </message>
    <message>
        <source>Dagbok</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Dagboken: allt som har hänt i spelet, dag för dag.</source>
        <translation>The journal: everything that has happened in the game, day by day.</translation>
    </message>
    <message>
        <source>Dagar kvar: </source>
        <translation>Days left: </translation>
    </message>
    <message>
        <source>Spelet närmar sig slutet.</source>
        <translation>The game is nearing its end.</translation>
    </message>
    <message>
        <source>Spöket: ett tidigare spel med samma kod. Hur mycket det låg före eller efter dig efter lika många dagar.</source>
        <translation>The ghost: an earlier game of the same code. How far ahead of you or behind it was after as many days.</translation>
    </message>
    <message>
        <source>%1: lika</source>
        <translation>%1: even</translation>
    </message>
    <message>
        <source>Spöket ligger lika med dig.</source>
        <translation>The ghost is even with you.</translation>
    </message>
    <message>
        <source>%1: %2 kr före</source>
        <translation>%1: %2 kr ahead</translation>
    </message>
    <message>
        <source>Spöket ligger %1 kr före dig.</source>
        <translation>The ghost is %1 kr ahead of you.</translation>
    </message>
    <message>
        <source>%1: %2 kr efter</source>
        <translation>%1: %2 kr behind</translation>
    </message>
    <message>
        <source>Spöket ligger %1 kr efter dig.</source>
        <translation>The ghost is %1 kr behind you.</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>Spelet är sparat som &quot;%1&quot;.</source>
        <translation>The game is saved as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Porträtt av %1</source>
        <translation>Portrait of %1</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Målet</source>
        <translation>The goal</translation>
    </message>
    <message>
        <source>Du är en arbetslös loser som vill bli drankbaron. Välj en av fyra personer och hur länge spelet ska pågå: </source>
        <translation>You are an unemployed loser who wants to be a booze baron. Pick one of four people and how long the game lasts: </translation>
    </message>
    <message>
        <source> år. Bli så rik du kan innan tiden är ute. Din förmögenhet är pengarna i handen och det du har i de tre bankerna; den visas på slutet och ger dig en plats i Topplista, där de </source>
        <translation> years. Get as rich as you can before time runs out. Your fortune is the money in your hand and what you have in the three banks; it is shown at the end and earns you a place in the High Scores, where the </translation>
    </message>
    <message>
        <source> bästa står för varje spellängd.</source>
        <translation> best are listed for each game length.</translation>
    </message>
    <message>
        <source>1. Affären säljer socker för </source>
        <translation>1. The shop sells sugar for </translation>
    </message>
    <message>
        <source> kr per hg, jäst för </source>
        <translation> kr per hg, yeast for </translation>
    </message>
    <message>
        <source> kr per paket och kål för </source>
        <translation> kr per pack and cabbage for </translation>
    </message>
    <message>
        <source> hg socker och </source>
        <translation> hg of sugar and </translation>
    </message>
    <message>
        <source> paket jäst </source>
        <translation> pack of yeast make </translation>
    </message>
    <message>
        <source> liter mäsk. Mäsken jäser i </source>
        <translation> liters of mash. The mash ferments for </translation>
    </message>
    <message>
        <source> dagar; högst </source>
        <translation> days; at most </translation>
    </message>
    <message>
        <source> liter mäsk blir 1 liter sprit. En bränning tar en dag och kål, och brännaren du köpt bestämmer hur mycket:</source>
        <translation> liters of mash make 1 liter of booze. A run takes a day and some cabbage, and the still you bought decides how much:</translation>
    </message>
    <message>
        <source> liter mäsk blir </source>
        <translation> liters of mash make </translation>
    </message>
    <message>
        <source> liter sprit med </source>
        <translation> liters of booze with </translation>
    </message>
    <message>
        <source> kg kål; håller </source>
        <translation> kg of cabbage; lasts </translation>
    </message>
    <message>
        <source> bränningar; kostar </source>
        <translation> runs; costs </translation>
    </message>
    <message>
        <source> kr.</source>
        <translation> kr.</translation>
    </message>
    <message>
        <source>Från socker till sprit</source>
        <translation>From sugar to booze</translation>
    </message>
    <message>
        <source>Sälja sprit</source>
        <translation>Selling booze</translation>
    </message>
    <message>
        <source>På stan får du </source>
        <translation>In town you get </translation>
    </message>
    <message>
        <source> kr litern och säljer omkring 1 till </source>
        <translation> kr a liter and sell about 1 to </translation>
    </message>
    <message>
        <source> liter; det tar en dag. Ibland får du en ny langare (</source>
        <translation> liters; it takes a day. Now and then you win a new dealer (</translation>
    </message>
    <message>
        <source>).
Langarna tar </source>
        <translation>).
The dealers take </translation>
    </message>
    <message>
        <source> liter var för </source>
        <translation> liters each for </translation>
    </message>
    <message>
        <source> kr litern; det tar en dag. Ibland går affären fel (</source>
        <translation> kr a liter; it takes a day. Now and then the deal goes wrong (</translation>
    </message>
    <message>
        <source>, med </source>
        <translation>, with </translation>
    </message>
    <message>
        <source> langare eller fler </source>
        <translation> dealers or more </translation>
    </message>
    <message>
        <source>): då mister du all sprit och hälften av pengarna. Ibland får du en ny langare (</source>
        <translation>): then you lose all your booze and half your money. Now and then you win a new dealer (</translation>
    </message>
    <message>
        <source>).
Dubbel Chansen satsar all din sprit: du får dubbelt så mycket (</source>
        <translation>).
Double Chance bets all your booze: you get twice as much (</translation>
    </message>
    <message>
        <source>) eller förlorar allt. Ingen dag går.</source>
        <translation>) or lose the lot. No day passes.</translation>
    </message>
    <message>
        <source>Polisen</source>
        <translation>The police</translation>
    </message>
    <message>
        <source>När du säljer på stan kommer polisen en gång på </source>
        <translation>When you sell in town the police turn up once in </translation>
    </message>
    <message>
        <source> och tar all din sprit. Då går ingen dag.</source>
        <translation> and take all your booze. No day passes then.</translation>
    </message>
    <message>
        <source>Bankerna</source>
        <translation>The banks</translation>
    </message>
    <message>
        <source>Varje måndag räknas bankerna.
</source>
        <translation>Every Monday the banks settle up.
</translation>
    </message>
    <message>
        <source> ränta. Säkert.
</source>
        <translation> interest. Safe.
</translation>
    </message>
    <message>
        <source> ränta. Men Smul dubblar ibland pengarna (</source>
        <translation> interest. But Smul sometimes doubles the money (</translation>
    </message>
    <message>
        <source>) och tar ibland hälften (</source>
        <translation>) and sometimes takes half (</translation>
    </message>
    <message>
        <source>: räntan är mellan </source>
        <translation>: the interest is between </translation>
    </message>
    <message>
        <source> och </source>
        <translation> and </translation>
    </message>
    <message>
        <source> och ny varje vecka. Men Buffeln tar ibland allt (</source>
        <translation> and new every week. But the Buffalo sometimes takes it all (</translation>
    </message>
    <message>
        <source>Den aggressiva kunden</source>
        <translation>The aggressive customer</translation>
    </message>
    <message>
        <source>Efter varje dag kan en aggressiv kund dyka upp (en gång på </source>
        <translation>After any day an aggressive customer may turn up (once in </translation>
    </message>
    <message>
        <source>). Ger du honom pengarna mister du allt du har i handen, men inte det i bankerna. Springer du kommer du undan </source>
        <translation>). Give him the money and you lose everything in your hand, but not what is in the banks. Run, and you get away </translation>
    </message>
    <message>
        <source> gånger av </source>
        <translation> times in </translation>
    </message>
    <message>
        <source>; annars är spelet slut.</source>
        <translation>; otherwise the game is over.</translation>
    </message>
    <message>
        <source>Tangenter</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>: den här hjälpen.
</source>
        <translation>: this help.
</translation>
    </message>
    <message>
        <source>: nästa dag.
</source>
        <translation>: next day.
</translation>
    </message>
    <message>
        <source>Så spelar du</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger hjälpen (Esc).</source>
        <translation>Closes the help (Esc).</translation>
    </message>
    <message>
        <source>
Välj med Tab eller piltangenterna och tryck mellanslag: ingen knapp gäller förrän du har valt, och Esc gör ingenting, för du måste välja.</source>
        <translation>
Choose with Tab or the arrow keys and press Space: no button counts until you have chosen, and Esc does nothing, for you must choose.</translation>
    </message>
    <message>
        <source>
Esc på skärmen där du väljer person går tillbaka till huvudmenyn. En ny dag kommer bara med </source>
        <translation>
Esc on the screen where you choose your person goes back to the main menu. A new day comes only with </translation>
    </message>
    <message>
        <source> eller med mellanslag på nästa dag när du själv har flyttat dit.</source>
        <translation> or with Space on the next-day button once you have moved there yourself.</translation>
    </message>
    <message>
        <source>Spelkoder och Veckans spel</source>
        <translation>Game codes and the game of the week</translation>
    </message>
    <message>
        <source>Veckans spel fyller i veckans kod: </source>
        <translation>Game of the week fills in this week&apos;s code: </translation>
    </message>
    <message>
        <source>Dagbok, dagar kvar och statistik</source>
        <translation>Journal, days left and statistics</translation>
    </message>
    <message>
        <source>Dagboken skriver upp allt som händer i spelet: varje meddelande, och allt du gör (köp med mängd och pris, satser som sätts på jäsning eller blir färdiga, bränningar, insättningar och uttag, när du sparar och laddar), med år, dag och veckodag. Öppna den med Dagbok på spelskärmen eller slutskärmen, eller med </source>
        <translation>The journal writes down everything that happens in the game: every message, and everything you do (purchases with amount and price, batches set to ferment or ready, distilling runs, deposits and withdrawals, saving and loading), with year, day and weekday. Open it with Journal on the game screen or the end screen, or with </translation>
    </message>
    <message>
        <source>. Den visar det senaste längst ner och förmögenheten dag för dag överst; välj vad den ska visa (pengar, tillverkning, försäljning, banker eller faror) eller skriv ett ord att söka efter. Dagboken följer med när du sparar spelet. Spara bild sparar diagrammet som en PNG-bild och Spara tabell dagarna som en CSV-tabell, dit du väljer.
Dagar kvar på spelskärmen räknar ner till spelets slut; de sista </source>
        <translation>. It shows the latest at the bottom and your worth day by day at the top; choose what it shows (money, production, sales, banks or dangers) or type a word to search for. The journal goes with the game when you save it. Save picture saves the chart as a PNG picture and Save table the days as a CSV table, where you choose.
Days left on the game screen counts down to the end of the game; in the last </translation>
    </message>
    <message>
        <source> dagarna står raden i fetstil med ett utropstecken framför.
Statistik, under Topplista, räknar alla spel du har avslutat eller dött i, för varje spellängd: bästa, mittersta och sammanlagda förmögenhet, liter bränt och sålt, polisräder och bankhändelser. Nollställ tömmer den.</source>
        <translation> days the line is bold with an exclamation mark in front.
Statistics, under the High Scores, counts every game you have finished or died in, for each game length: best, middle and total worth, liters distilled and sold, police raids and bank events. Reset empties it.</translation>
    </message>
    <message>
        <source>: spara spelet.
</source>
        <translation>: save the game.
</translation>
    </message>
    <message>
        <source>: dagboken.
Enter i en ruta i Affären köper; Enter i banken sätter in pengar. Enter i rutan Spelkod är Klar. Enter eller dubbelklick i Ladda spel laddar spelet.
Esc stänger Om spelet, banken, Ladda spel, Topplista, dagboken, statistiken och hjälpen.
Tab går mellan knapparna och rutorna, mellanslag trycker på knappen.</source>
        <translation>: the journal.
Enter in a box of the shop buys; Enter in the bank deposits. Enter in the Game code box is Done. Enter or a double-click in Load game loads the game.
Esc closes About, the bank, Load game, the High Scores, the journal, the statistics and this help.
Tab moves between the buttons and the boxes, Space presses the button.</translation>
    </message>
    <message>
        <source> kr per kg. Köp hela hg, paket och kg: ett antal med decimaler godtas inte.</source>
        <translation> kr per kg. Buy whole hg, packs and kg: an amount with decimals is not accepted.</translation>
    </message>
    <message>
        <source>
2. I Mäskrummet blir </source>
        <translation>
2. In the mash room </translation>
    </message>
    <message>
        <source>Varje spel har en spelkod, som står på spelskärmen till höger om langarna, på slutskärmen och i Topplista. Koden bestämmer spelets längd, vilken veckodag det börjar på och all tur: bankernas måndagar, polisen, langarna, Dubbel Chansen och den aggressiva kunden. Samma kod ger samma år åt alla, vad de än gjorde dagarna innan; en gatuförsäljning en viss dag säljer lika många liter för alla som säljer den dagen.
Skriv en kod i rutan Spelkod när du väljer person, så spelar du samma år som den som gav dig koden; lämnar du rutan tom får du ett nytt år.
</source>
        <translation>Every game has a game code, shown on the game screen to the right of the dealers, on the end screen and in the High Scores. The code decides the game&apos;s length, the weekday it begins on and all of its luck: the banks&apos; Mondays, the police, the dealers, the Double Chance and the aggressive customer. The same code gives everyone the same year, whatever they did on the days before; a street sale on a given day sells as many liters for everyone who sells on that day.
Type a code in the Game code box when you choose your character and you play the same year as the one who gave you the code; leave the box empty and you get a new year.
</translation>
    </message>
    <message>
        <source>Det som inte blir av och inte tar någon dag (att sälja utan sprit eller utan langare, Dubbel Chansen utan sprit) drar ingen tur: att försöka igen ger inte ny tur.
</source>
        <translation>What does not happen and takes no day (selling with no liquor or no dealers, the Double Chance with no liquor) draws no luck: trying again brings no new luck.
</translation>
    </message>
    <message>
        <source>En kod har tio tecken: siffrorna 2 till 9 och bokstäverna A till Z utom I, L och O. Skriver du 0, 1, I, L eller O, som är lätta att ta för varandra, säger spelet vilket tecken det är som aldrig står i en kod. Det sista tecknet är en kontroll: ett fel tecken, vilket som helst, och två tecken som bytt plats med varandra upptäcks, så en felskriven kod spelas aldrig som en annan. Små bokstäver, mellanslag och streck (-, –, — och −) går bra.
</source>
        <translation>A code has ten characters: the digits 2 to 9 and the letters A to Z except I, L and O. If you type 0, 1, I, L or O, which are easily taken for one another, the game tells you which character is never in a code. The last character is a check: any one wrong character, and any two characters that have swapped places, are caught, so a mistyped code is never played as another. Small letters, blanks and dashes (-, –, — and −) are fine.
</translation>
    </message>
    <message>
        <source>Det första tecknet är versionen av spelets regler. En kod från en äldre version spelas efter sina egna regler, med samma tur som förut, och det gör sparade spel och Spela samma år igen också; en kod från en nyare version godtas inte.
</source>
        <translation>The first character is the version of the game&apos;s rules. A code from an earlier version plays by its own rules, with the same luck as before, and so do saved games and Play the same year again; a code from a later version is not accepted.
</translation>
    </message>
    <message>
        <source> år från en måndag, samma för alla från måndag till söndag, med en egen lista i Topplista. Veckan är densamma i hela världen: den byter måndag klockan 00.00 UTC, och skärmen där du väljer person visar vilken vecka det är och när nästa börjar där du är. Spela samma år igen, på slutskärmen eller på ett markerat spel i Topplista, spelar samma kod igen med samma person och namn. Ett sparat spel behåller sin kod och sin tur.
</source>
        <translation> year from a Monday, the same for everyone from Monday to Sunday, with a list of its own in the High Scores. The week is the same all over the world: it changes on Monday at 00:00 UTC, and the screen where you choose your character shows which week it is and when the next one begins where you are. Play the same year again, on the end screen or on a chosen game in the High Scores, plays the same code again with the same character and name. A saved game keeps its code and its luck.
</translation>
    </message>
    <message>
        <source>Turen hör till dagen, inte till när du spelar den: den som sparar, spelar en dag och laddar igen har redan sett hur nästa dag blir. Därför minns spelet hur långt varje spel har kommit. Ett spel som laddas från en dag före den längsta det har nått är spolat tillbaka, och det märket följer med i sparade spel. Att ladda den senaste dagen, eller spela vidare, är inte att spola tillbaka. Ett spel med en kod du har spelat förut, och Spela samma år igen, är övning. Slutskärmen visar hur året spelades, Topplista märker omspelade spel och övning, och veckans lista tar bara ditt första försök med veckans kod, spelat rakt igenom.</source>
        <translation>The luck belongs to the day, not to when you play it: whoever saves, plays a day and loads again has already seen what the next day brings. So the game remembers how far each game has come. A game loaded from a day before the furthest it has reached is rewound, and that mark goes with it into saved games. Loading the latest day, or playing on, is not rewinding. A game with a code you have played before, and Play the same year again, is practice. The end screen shows how the year was played, the High Scores mark rewound games and practice, and the week&apos;s list takes only your first try at the week&apos;s code, played straight through.</translation>
    </message>
    <message>
        <source> satser jäser på en gång. En sats vars dagar har gått ut medan tre eller fyra satser jäser väntar, och dagarna visas under noll (&quot;-29&quot;): den blir mäsk när högst två satser jäser.
3. Bränna gör sprit av mäsken: </source>
        <translation> batches ferment at once. A batch whose days are up while three or four batches ferment waits, and its days show below zero (&quot;-29&quot;): it becomes mash once two or fewer batches ferment.
3. Distilling makes booze of the mash: </translation>
    </message>
    <message>
        <source>Inställningar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Inställningar i huvudmenyn (eller </source>
        <translation>Settings on the main menu (or </translation>
    </message>
    <message>
        <source> var du än är) väljer spelets storlek (automatisk, som skrivbordet ger, eller 100, 125, 150 eller 200 %, så stort skärmen rymmer), språket (systemets, svenska eller engelska) och tangenterna för varje kommando: tryck på tangenten som står där och sedan på den nya. En tangent som ett annat kommando redan har, eller en som skriver ett tecken, godtas inte. Standardtangenter ger alla kommandon sina vanliga tangenter igen. Allt gäller med en gång och sparas till nästa gång du spelar.</source>
        <translation> wherever you are) chooses the size of the game (automatic, as the desktop gives it, or 100, 125, 150 or 200 %, as large as the screen holds), the language (the system&apos;s, Swedish or English) and the key of every command: press the key shown there and then the new one. A key another command already has, or one that types a character, is refused. Default keys gives every command its usual key again. Everything holds at once and is kept until the next time you play.</translation>
    </message>
    <message>
        <source>Tips första veckan</source>
        <translation>Tips the first week</translation>
    </message>
    <message>
        <source>Första gången du spelar, eller när du kryssar i Visa tips första veckan där du väljer person, kommer korta tips på spelskärmen när de behövs. Visa inga fler tips stänger av dem. Här är alla:
</source>
        <translation>The first time you play, or when you tick Show tips the first week where you choose your person, short tips come on the game screen when they are needed. Show no more tips turns them off. Here they all are:
</translation>
    </message>
    <message>
        <source>Spelbevis, spöken och att titta på ett år</source>
        <translation>Game proofs, ghosts and watching a year</translation>
    </message>
    <message>
        <source>Samma kod och samma handlingar ger alltid samma år, så ett spels handlingar bevisar det. Slutskärmens Spara spelbevis sparar dem som en liten fil och Kopiera spelbevis som text att klistra in i ett meddelande; i Topplista kan varje markerat spel sparas så. Kopiera resultat kopierar en rad om spelet med året som en liten kurva.
Öppna spelbevis i Topplista prövar en väns spelbevis, en fil eller text som klistras in: spelat igen slutar det som det säger (✓), eller så sägs den första månad där det avviker. Ett spelbevis som stämmer kan sparas bland Vänners spelbevis.
Titta på året spelar ett spelbevis dag för dag: mellanslag spelar och pausar, högerpil går en dag fram, farten är 1, 10 eller 100 dagar i sekunden, och Hoppa dit går till början av en månad.
Ett spel med en kod som har ett spelbevis tävlar mot ett spöke: ditt bästa spel med koden, eller en väns som du väljer under Tävla mot när du väljer person. Efter varje dag står det under langarna hur långt före eller efter spöket är, och dagbokens och slutskärmens diagram ritar spöket som en streckad linje.
Par är det bästa år en sökning hittar för spelkoden, med hela årets tur känd. Det räknas ut medan du spelar, utan att du behöver vänta, och slutskärmen visar hur stor del av par du nådde; Topplista visar det bredvid spelen. Vad kostade mest? på slutskärmen visar de tre sträckor där du tappade mest mot par, vad par och du gjorde då, och Titta spelar par:s år därifrån. Par:s år går att tävla mot och titta på först när du har spelat koden till slutet.
Esc stänger Titta på året, Öppna spelbevis, Vänners spelbevis och Vad kostade mest?.</source>
        <translation>The same code and the same actions always make the same year, so a game&apos;s actions prove it. Save game proof on the end screen saves them as a small file, and Copy game proof as text to paste into a message; in the High Scores every game marked can be saved the same way. Copy result copies one line about the game with the year as a small curve.
Open game proof in the High Scores verifies a friend&apos;s game proof, a file or pasted text: played again it ends as it says (✓), or the first month where it departs is named. A game proof that holds can be kept among the Friends&apos; game proofs.
Watch the year plays a game proof day by day: Space plays and pauses, the right arrow goes a day forward, the speed is 1, 10 or 100 days a second, and Jump there goes to the start of a month.
A game of a code that has a game proof races a ghost: your best game of the code, or a friend&apos;s you pick under Race against when you choose your character. After every day a line under the dealers says how far ahead or behind the ghost is, and the journal&apos;s and the end screen&apos;s charts draw the ghost as a dashed line.
Par is the best year a search finds for the game code, with all of the year&apos;s luck known. It is worked out while you play, without making you wait, and the end screen shows how much of par you reached; the High Scores show it beside the games. What cost the most? on the end screen shows the three stretches where you lost the most against par, what par and you did then, and Watch plays par&apos;s year from there. Par&apos;s year can be raced and watched only once you have played the code to its end.
Esc closes Watch the year, Open game proof, Friends&apos; game proofs and What cost the most?.</translation>
    </message>
</context>
<context>
    <name>ui::HighscoreWindow</name>
    <message>
        <source>Topplista</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>1 år</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>2 år</source>
        <translation>2 years</translation>
    </message>
    <message>
        <source>3 år</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>5 år</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger Topplista (Esc).</source>
        <translation>Closes the High Scores (Esc).</translation>
    </message>
    <message>
        <source> kr  </source>
        <translation> kr  </translation>
    </message>
    <message>
        <source> langare  </source>
        <translation> dealers  </translation>
    </message>
    <message>
        <source>Topplista för 1 år</source>
        <translation>High scores for 1 year</translation>
    </message>
    <message>
        <source>Topplista för 2 år</source>
        <translation>High scores for 2 years</translation>
    </message>
    <message>
        <source>Topplista för 3 år</source>
        <translation>High scores for 3 years</translation>
    </message>
    <message>
        <source>Topplista för 5 år</source>
        <translation>High scores for 5 years</translation>
    </message>
    <message>
        <source>Veckans spel</source>
        <translation>Game of the week</translation>
    </message>
    <message>
        <source>Veckans spel: samma år för alla den här veckan. Plats, namn, förmögenhet, langare och datum.</source>
        <translation>Game of the week: the same year for everyone this week. Place, name, fortune, dealers and date.</translation>
    </message>
    <message>
        <source>Spela samma år igen</source>
        <translation>Play the same year again</translation>
    </message>
    <message>
        <source>Spelar det markerade spelet igen: samma spelkod, längd, person och namn.</source>
        <translation>Plays the chosen game again: the same game code, length, character and name.</translation>
    </message>
    <message>
        <source>Plats, namn, förmögenhet (pengar och banker), langare, datum och spelkod.</source>
        <translation>Place, name, fortune (money and banks), dealers, date and game code.</translation>
    </message>
    <message>
        <source>Veckans spel, vecka </source>
        <translation>Game of the week, week </translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Visar statistik över alla spel du har spelat, för varje spellängd.</source>
        <translation>Shows statistics of every game you have played, for each game length.</translation>
    </message>
    <message>
        <source>  (spolat tillbaka)</source>
        <translation>  (rewound)</translation>
    </message>
    <message>
        <source>  (övning)</source>
        <translation>  (practice)</translation>
    </message>
    <message>
        <source>Titta på året</source>
        <translation>Watch the year</translation>
    </message>
    <message>
        <source>Spelar det markerade spelet igen dag för dag.</source>
        <translation>Plays the marked game again day by day.</translation>
    </message>
    <message>
        <source>Spara spelbevis</source>
        <translation>Save game proof</translation>
    </message>
    <message>
        <source>Sparar det markerade spelets spelbevis som en fil att ge en vän.</source>
        <translation>Saves the marked game&apos;s game proof as a file to give a friend.</translation>
    </message>
    <message>
        <source>Öppna spelbevis</source>
        <translation>Open game proof</translation>
    </message>
    <message>
        <source>Prövar ett spelbevis från en vän: en fil, eller text som klistras in.</source>
        <translation>Verifies a game proof from a friend: a file, or pasted text.</translation>
    </message>
    <message>
        <source>Vänners spelbevis</source>
        <translation>Friends&apos; game proofs</translation>
    </message>
    <message>
        <source>Spelbevisen från vänner som har prövats och sparats.</source>
        <translation>The game proofs from friends that were verified and kept.</translation>
    </message>
    <message>
        <source> · par %1 kr</source>
        <translation> · par %1 kr</translation>
    </message>
    <message>
        <source>  %1 av par</source>
        <translation>  %1 of par</translation>
    </message>
    <message>
        <source>Inga spel ännu.</source>
        <translation>No games yet.</translation>
    </message>
</context>
<context>
    <name>ui::IdentityScreen</name>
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
    <message>
        <source>Visa nästa person.</source>
        <translation>Show the next person.</translation>
    </message>
    <message>
        <source>Börja spela som personen som visas, så länge som valts (Esc: tillbaka till huvudmenyn).</source>
        <translation>Start playing as the person on show, for the length chosen (Esc: back to the main menu).</translation>
    </message>
    <message>
        <source>1 år</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>2 år</source>
        <translation>2 years</translation>
    </message>
    <message>
        <source>3 år</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>5 år</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>Spela i ett år.</source>
        <translation>Play for one year.</translation>
    </message>
    <message>
        <source>Spela i två år.</source>
        <translation>Play for two years.</translation>
    </message>
    <message>
        <source>Spela i tre år.</source>
        <translation>Play for three years.</translation>
    </message>
    <message>
        <source>Spela i fem år.</source>
        <translation>Play for five years.</translation>
    </message>
    <message>
        <source>Spelkod:</source>
        <translation>Game code:</translation>
    </message>
    <message>
        <source>tom: ny kod</source>
        <translation>empty: new code</translation>
    </message>
    <message>
        <source>Spelkod</source>
        <translation>Game code</translation>
    </message>
    <message>
        <source>Tom ger ett nytt spel med en ny kod. En kod spelar samma år igen, med samma tur.</source>
        <translation>Empty gives a new game with a new code. A code plays the same year again, with the same luck.</translation>
    </message>
    <message>
        <source>Skriv en spelkod för att spela samma år som den som gav dig koden; lämna tom för ett nytt år.</source>
        <translation>Type a game code to play the same year as the one who gave you the code; leave it empty for a new year.</translation>
    </message>
    <message>
        <source>Veckans spel</source>
        <translation>Game of the week</translation>
    </message>
    <message>
        <source>Fyller i veckans spelkod: samma år för alla den här veckan, med en egen topplista.</source>
        <translation>Fills in this week&apos;s game code: the same year for everyone this week, with a high-score list of its own.</translation>
    </message>
    <message>
        <source>Veckans spel: samma år för alla den här veckan, med en egen topplista.</source>
        <translation>Game of the week: the same year for everyone this week, with a high-score list of its own.</translation>
    </message>
    <message>
        <source>måndag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>tisdag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>onsdag</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>torsdag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>fredag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>lördag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>söndag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Veckans spel är vecka %1 av %2.
Nästa vecka börjar %3 %4 kl. %5.</source>
        <translation>The game of the week is week %1 of %2.
The next week begins on %3 %4 at %5.</translation>
    </message>
    <message numerus="yes">
        <source>Vald längd: %n år</source>
        <translation>
            <numerusform>Length chosen: %n year</numerusform>
            <numerusform>Length chosen: %n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Tävla mot:</source>
        <translation>Race against:</translation>
    </message>
    <message>
        <source>Tävla mot</source>
        <translation>Race against</translation>
    </message>
    <message>
        <source>Ett spöke: ett tidigare spel med samma kod, ditt eget bästa eller en väns. Spelet visar efter varje dag hur långt före eller efter det ligger.</source>
        <translation>A ghost: an earlier game of the same code, your own best or a friend&apos;s. After every day the game shows how far ahead or behind it is.</translation>
    </message>
    <message numerus="yes">
        <source>Spelkoden %1 gäller %n år och togs bort: ett nytt år med en ny kod.</source>
        <translation>
            <numerusform>The game code %1 is for %n year and was taken out: a new year with a new code.</numerusform>
            <numerusform>The game code %1 is for %n years and was taken out: a new year with a new code.</numerusform>
        </translation>
    </message>
    <message>
        <source>Inget spöke</source>
        <translation>No ghost</translation>
    </message>
    <message>
        <source>Par: %1 kr</source>
        <translation>Par: %1 kr</translation>
    </message>
    <message>
        <source>Du själv (%1): %2 kr</source>
        <translation>Yourself (%1): %2 kr</translation>
    </message>
    <message>
        <source>%1, en vän: %2 kr</source>
        <translation>%1, a friend: %2 kr</translation>
    </message>
</context>
<context>
    <name>ui::JournalWindow</name>
    <message>
        <source>Dagbok</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Förmögenheten dag för dag</source>
        <translation>Worth day by day</translation>
    </message>
    <message>
        <source>Pengar och banker vid slutet av varje dag; de streckade linjerna är årsskiften.</source>
        <translation>Money and banks at the end of every day; the dashed lines are the turns of the year.</translation>
    </message>
    <message>
        <source>Visa:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Allt</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>Pengar</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Tillverkning</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Försäljning</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Banker</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Faror</source>
        <translation>Dangers</translation>
    </message>
    <message>
        <source>Visa</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Sök:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Sök i dagboken</source>
        <translation>Search the journal</translation>
    </message>
    <message>
        <source>Visar bara raderna som innehåller ordet.</source>
        <translation>Shows only the lines that hold the word.</translation>
    </message>
    <message>
        <source>Dagboken</source>
        <translation>The journal</translation>
    </message>
    <message>
        <source>Spara bild</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Sparar diagrammet som en PNG-bild.</source>
        <translation>Saves the chart as a PNG picture.</translation>
    </message>
    <message>
        <source>Spara tabell</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Sparar dagarna som en CSV-tabell: år, dag, veckodag, förmögenhet, pengar, sprit, mäsk, langare, bankerna och händelserna.</source>
        <translation>Saves the days as a CSV table: year, day, weekday, worth, money, liquor, mash, dealers, the banks and the events.</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger dagboken (Esc).</source>
        <translation>Closes the journal (Esc).</translation>
    </message>
    <message>
        <source>PNG-bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Bilden kunde inte sparas i </source>
        <translation>The picture could not be saved in </translation>
    </message>
    <message>
        <source>CSV-tabell (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Tabellen kunde inte sparas i </source>
        <translation>The table could not be saved in </translation>
    </message>
    <message numerus="yes">
        <source>%n dagar</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Inga händelser passar filtret.</source>
        <translation>No event passes the filter.</translation>
    </message>
    <message>
        <source>Spelkod %1</source>
        <translation>Game code %1</translation>
    </message>
    <message numerus="yes">
        <source>%n år</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Bilden är sparad: %1</source>
        <translation>The picture is saved: %1</translation>
    </message>
    <message>
        <source>Tabellen är sparad: %1</source>
        <translation>The table is saved: %1</translation>
    </message>
</context>
<context>
    <name>ui::LoadDialog</name>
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
    <message>
        <source>Sparade spel</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>Valt spel</source>
        <translation>Chosen game</translation>
    </message>
    <message>
        <source>dag %1 år %2, %3 kr, sparat %4</source>
        <translation>day %1 of %2, %3 kr, saved %4</translation>
    </message>
</context>
<context>
    <name>ui::MainMenu</name>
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
    <message>
        <source>Topplista</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Börja ett nytt spel: välj person och hur många år.</source>
        <translation>Start a new game: pick who you are and how many years.</translation>
    </message>
    <message>
        <source>Tillbaka till spelet du håller på med.</source>
        <translation>Back to the game you are playing.</translation>
    </message>
    <message>
        <source>Ladda ett sparat spel.</source>
        <translation>Load a saved game.</translation>
    </message>
    <message>
        <source>Om spelet.</source>
        <translation>About the game.</translation>
    </message>
    <message>
        <source>Avsluta; ett spel som pågår sparas som Senast spelat.</source>
        <translation>Quit; a game in progress is kept as Senast spelat.</translation>
    </message>
    <message>
        <source>De tio bästa spelen för varje spellängd.</source>
        <translation>The ten best games for each game length.</translation>
    </message>
    <message>
        <source>Inställningar</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ui::Navigator</name>
    <message>
        <source>Spelet kunde inte sparas som &quot;Senast spelat&quot;. </source>
        <translation>The game could not be kept as &quot;Senast spelat&quot;. </translation>
    </message>
    <message>
        <source>par</source>
        <translation>par</translation>
    </message>
</context>
<context>
    <name>ui::OpenRunDialog</name>
    <message>
        <source>Spelbevis (*%1)</source>
        <translation>Game proof (*%1)</translation>
    </message>
    <message>
        <source>Spara spelbevis</source>
        <translation>Save game proof</translation>
    </message>
    <message>
        <source>Spelbeviset är sparat: %1</source>
        <translation>The game proof is saved: %1</translation>
    </message>
    <message>
        <source>Spelbeviset kunde inte sparas som %1.</source>
        <translation>The game proof could not be saved as %1.</translation>
    </message>
    <message>
        <source>Spelbeviset är kopierat: klistra in det i ett meddelande.</source>
        <translation>The game proof is copied: paste it into a message.</translation>
    </message>
    <message>
        <source>Öppna spelbevis</source>
        <translation>Open game proof</translation>
    </message>
    <message>
        <source>Klistra in ett spelbevis här, eller välj en fil:</source>
        <translation>Paste a game proof here, or choose a file:</translation>
    </message>
    <message>
        <source>Spelbevis att pröva</source>
        <translation>Game proof to verify</translation>
    </message>
    <message>
        <source>Välj fil...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>Öppnar en spelbevisfil (%1) och prövar den.</source>
        <translation>Opens a game proof file (%1) and verifies it.</translation>
    </message>
    <message>
        <source>Pröva</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Spelar spelbeviset igen och ser om det slutar som det säger.</source>
        <translation>Plays the game proof again and sees whether it ends as it says.</translation>
    </message>
    <message>
        <source>Vad prövningen visade</source>
        <translation>What the verification showed</translation>
    </message>
    <message>
        <source>Spara bland vänner</source>
        <translation>Keep among friends</translation>
    </message>
    <message>
        <source>Sparar spelbeviset bland vännernas, där spelet kan tävla mot det.</source>
        <translation>Keeps the game proof among the friends&apos;, where a game can race it.</translation>
    </message>
    <message>
        <source>Titta på året</source>
        <translation>Watch the year</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger fönstret (Esc).</source>
        <translation>Closes the window (Esc).</translation>
    </message>
    <message>
        <source>Filen %1 gick inte att läsa som ett spelbevis.</source>
        <translation>The file %1 could not be read as a game proof.</translation>
    </message>
    <message>
        <source>Sparat bland vänners spelbevis.</source>
        <translation>Kept among the friends&apos; game proofs.</translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>Inställningar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Storlek</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Automatisk</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Storlek på spelet</source>
        <translation>Size of the game</translation>
    </message>
    <message>
        <source>Spelet får den storlek skrivbordet ger det.</source>
        <translation>The game takes the size the desktop gives it.</translation>
    </message>
    <message>
        <source>Spelet ritas i den här storleken, så länge skärmen rymmer det.</source>
        <translation>The game is drawn at this size, as long as the screen holds it.</translation>
    </message>
    <message>
        <source>Språk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Systemets</source>
        <translation>The system&apos;s</translation>
    </message>
    <message>
        <source>Samma språk som systemet.</source>
        <translation>The same language as the system.</translation>
    </message>
    <message>
        <source>Spelet på det här språket.</source>
        <translation>The game in this language.</translation>
    </message>
    <message>
        <source>Tangenter</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Tryck på en tangent här och sedan på den nya tangenten; Esc ångrar.</source>
        <translation>Press a key here and then the new key; Esc takes it back.</translation>
    </message>
    <message>
        <source>Tryck en tangent</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>Tryck här och sedan på den nya tangenten; Esc ångrar.</source>
        <translation>Press here and then the new key; Esc takes it back.</translation>
    </message>
    <message>
        <source>Standardtangenter</source>
        <translation>Default keys</translation>
    </message>
    <message>
        <source>Ger alla kommandon sina vanliga tangenter igen.</source>
        <translation>Gives every command its usual key again.</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger inställningarna (Esc).</source>
        <translation>Closes the settings (Esc).</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>1 år</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>2 år</source>
        <translation>2 years</translation>
    </message>
    <message>
        <source>3 år</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>5 år</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>Spelade</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Avslutade</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Döda</source>
        <translation>Died</translation>
    </message>
    <message>
        <source>Bästa förmögenhet</source>
        <translation>Best worth</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Total förmögenhet</source>
        <translation>Total worth</translation>
    </message>
    <message>
        <source>Liter bränt</source>
        <translation>Liters distilled</translation>
    </message>
    <message>
        <source>Liter sålt</source>
        <translation>Liters sold</translation>
    </message>
    <message>
        <source>Polisräder</source>
        <translation>Police raids</translation>
    </message>
    <message>
        <source>Bankhändelser</source>
        <translation>Bank events</translation>
    </message>
    <message>
        <source>Statistik per spellängd</source>
        <translation>Statistics per game length</translation>
    </message>
    <message>
        <source>En kolumn för varje spellängd och en rad för varje siffra: spelade, avslutade och döda spel, förmögenheter, liter, polisräder och bankhändelser.</source>
        <translation>A column for each game length and a row for each figure: games played, finished and died, worths, liters, police raids and bank events.</translation>
    </message>
    <message>
        <source>Förmögenhet är pengar och banker när spelet tog slut.</source>
        <translation>Worth is money and banks when the game ended.</translation>
    </message>
    <message>
        <source>Nollställ</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Tömmer statistiken över alla spel, efter en fråga.</source>
        <translation>Empties the statistics of every game, after a question.</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger Statistik (Esc).</source>
        <translation>Closes the statistics (Esc).</translation>
    </message>
    <message>
        <source>Vill du nollställa statistiken?</source>
        <translation>Do you want to reset the statistics?</translation>
    </message>
    <message>
        <source>Statistiken gick inte att nollställa.</source>
        <translation>The statistics could not be reset.</translation>
    </message>
</context>
<context>
    <name>ui::WatchWindow</name>
    <message>
        <source>Titta på året</source>
        <translation>Watch the year</translation>
    </message>
    <message>
        <source>Förmögenheten dag för dag</source>
        <translation>Your fortune day by day</translation>
    </message>
    <message>
        <source>Dagens meddelanden:</source>
        <translation>The day&apos;s messages:</translation>
    </message>
    <message>
        <source>Dagens meddelanden</source>
        <translation>The day&apos;s messages</translation>
    </message>
    <message>
        <source>Spela</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Spelar året dag för dag, eller pausar (Mellanslag).</source>
        <translation>Plays the year day by day, or pauses (Space).</translation>
    </message>
    <message>
        <source>En dag fram</source>
        <translation>One day forward</translation>
    </message>
    <message>
        <source>Går en dag fram (Högerpil).</source>
        <translation>Goes one day forward (Right arrow).</translation>
    </message>
    <message numerus="yes">
        <source>%n dagar i sekunden</source>
        <translation>
            <numerusform>%n day a second</numerusform>
            <numerusform>%n days a second</numerusform>
        </translation>
    </message>
    <message>
        <source>Fart</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Månad att hoppa till</source>
        <translation>Month to jump to</translation>
    </message>
    <message>
        <source>Hoppa dit</source>
        <translation>Jump there</translation>
    </message>
    <message>
        <source>Spelar fram till början av månaden som är vald.</source>
        <translation>Plays on to the start of the month chosen.</translation>
    </message>
    <message>
        <source>Stäng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stänger fönstret (Esc).</source>
        <translation>Closes the window (Esc).</translation>
    </message>
    <message numerus="yes">
        <source>%1 · Spelkod %2 · %n år</source>
        <translation>
            <numerusform>%1 · Game code %2 · %n year</numerusform>
            <numerusform>%1 · Game code %2 · %n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Paus</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>År %1, dag %2, %3</source>
        <translation>Year %1, day %2, %3</translation>
    </message>
    <message>
        <source> (slut)</source>
        <translation> (ended)</translation>
    </message>
    <message>
        <source>Pengar: %1 kr
Sprit: %2 liter   Mäsk: %3 liter
Langare: %4
Socker: %5 hg   Jäst: %6 paket   Kål: %7 kg</source>
        <translation>Money: %1 kr
Booze: %2 liters   Mash: %3 liters
Dealers: %4
Sugar: %5 hg   Yeast: %6 packs   Cabbage: %7 kg</translation>
    </message>
    <message>
        <source> kr</source>
        <translation> kr</translation>
    </message>
    <message>
        <source>Förmögenhet: %1 kr</source>
        <translation>Worth: %1 kr</translation>
    </message>
</context>
<context>
    <name>ui::WorthChart</name>
    <message>
        <source>Förmögenhet</source>
        <translation>Worth</translation>
    </message>
    <message>
        <source>Nytt år</source>
        <translation>New year</translation>
    </message>
    <message>
        <source>Inga dagar att visa.</source>
        <translation>No days to show.</translation>
    </message>
    <message>
        <source> kr</source>
        <translation> kr</translation>
    </message>
    <message>
        <source>Spöket</source>
        <translation>Ghost</translation>
    </message>
</context>
</TS>
