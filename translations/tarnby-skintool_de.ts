<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoRecovery</name>
    <message>
        <source>The editor ended without closing. Restore the unsaved changes of %1, as they were at %2?</source>
        <translation>Der Editor wurde beendet, ohne zu schließen. Die ungespeicherten Änderungen an %1 wiederherstellen, wie sie um %2 waren?</translation>
    </message>
    <message>
        <source>Untitled.skn</source>
        <translation>Unbenannt.skn</translation>
    </message>
    <message>
        <source>The skin file was changed on disk at %1, after this copy was written.</source>
        <translation>Die Skin-Datei wurde um %1 auf der Festplatte geändert, nachdem diese Kopie geschrieben wurde.</translation>
    </message>
    <message>
        <source>The skin file was changed on disk at %1, after the editor opened it.</source>
        <translation>Die Skin-Datei wurde um %1 auf der Festplatte geändert, nachdem der Editor sie geöffnet hatte.</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be made: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 can&apos;t be written</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The recovery file %1 can&apos;t be read: it is damaged, cut short or from another version of the editor. It is renamed to %2 in the same folder and not offered again.</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht gelesen werden: sie ist beschädigt, abgeschnitten oder von einer anderen Version des Editors. Sie wird im selben Ordner in %2 umbenannt und nicht wieder angeboten.</translation>
    </message>
</context>
<context>
    <name>DropHandler</name>
    <message>
        <source>Only files on this computer can be dropped here, not %1</source>
        <translation>Hier lassen sich nur Dateien auf diesem Computer ablegen, nicht %1</translation>
    </message>
</context>
<context>
    <name>EditorRules</name>
    <message>
        <source>Untitled.skn</source>
        <translation>Unbenannt.skn</translation>
    </message>
</context>
<context>
    <name>FindingsModel</name>
    <message>
        <source>Checking ...</source>
        <translation>Wird geprüft ...</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>Image Files (%1);;BMP Files (*.bmp);;Any File (*)</source>
        <translation>Bilddateien (%1);;BMP-Dateien (*.bmp);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>SkinDocument</name>
    <message>
        <source> (can&apos;t be read: last picture kept)</source>
        <translation> (nicht lesbar: letztes Bild behalten)</translation>
    </message>
    <message>
        <source>No Image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>[IMBEDDED]</source>
        <translation>[EINGEBETTET]</translation>
    </message>
    <message>
        <source>The skin has no tile strip</source>
        <translation>Der Skin hat keinen Kachelstreifen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be named from the skin&apos;s folder &quot;%2&quot;. Put the image on the same drive as the skin.</source>
        <translation>„%1“ kann vom Ordner des Skins „%2“ aus nicht benannt werden. Legen Sie das Bild auf dasselbe Laufwerk wie den Skin.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds characters that a skin file can&apos;t store. Rename the image and try again.</source>
        <translation>Der Name „%1“ enthält Zeichen, die eine Skin-Datei nicht speichern kann. Benennen Sie das Bild um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The skin file %1 holds image data that could not be read. Saving the skin drops it. Save anyway?</source>
        <translation>Die Skin-Datei %1 enthält Bilddaten, die nicht gelesen werden konnten. Speichern verwirft sie. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The skin file %1 was changed by another program since it was opened. Overwrite it?</source>
        <translation>Die Skin-Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Skin must contain an image!</source>
        <translation>Der Skin muss ein Bild enthalten!</translation>
    </message>
    <message>
        <source>Line %1 holds a character that a skin file can&apos;t store, so the skin was not saved. Replace the character and save again.</source>
        <translation>Zeile %1 enthält ein Zeichen, das eine Skin-Datei nicht speichern kann, daher wurde der Skin nicht gespeichert. Ersetzen Sie das Zeichen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Line %1 begins like an image block, so the skin&apos;s text would end there when the skin is read again. Change the line and save again.</source>
        <translation>Zeile %1 beginnt wie ein Bildblock, daher würde der Text des Skins beim erneuten Lesen dort enden. Ändern Sie die Zeile und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t save the skin to &quot;%1&quot;: %2</source>
        <translation>Der Skin kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t export the image to &quot;%1&quot;: %2</source>
        <translation>Das Bild kann nicht nach „%1“ exportiert werden: %2</translation>
    </message>
    <message>
        <source>The skin has no tile strip to build the walls in</source>
        <translation>Der Skin hat keinen Kachelstreifen, in dem die Wände gebaut werden könnten</translation>
    </message>
    <message>
        <source>Tile %1 can&apos;t be deleted: %2 names it</source>
        <translation>Kachel %1 kann nicht gelöscht werden: %2 nennt sie</translation>
    </message>
    <message>
        <source>Tile %1 can&apos;t be deleted: %2 and %3 name it</source>
        <translation>Kachel %1 kann nicht gelöscht werden: %2 und %3 nennen sie</translation>
    </message>
    <message>
        <source>Can&apos;t make the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>SkinFileReloader</name>
    <message>
        <source>The skin file %1 was changed by another program. Reload it and lose your changes?</source>
        <translation>Die Skin-Datei %1 wurde von einem anderen Programm geändert. Neu laden und Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>StripEditFile</name>
    <message>
        <source>Can&apos;t write the strip for the image editor to &quot;%1&quot;: %2</source>
        <translation>Der Streifen für das Bildbearbeitungsprogramm kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t make a folder for the image editor&apos;s file: %1</source>
        <translation>Für die Datei des Bildbearbeitungsprogramms kann kein Ordner angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Skin Tool</source>
        <translation>Über Skin Tool</translation>
    </message>
    <message>
        <source>Skin Tool for Tarnby</source>
        <translation>Skin Tool für Tarnby</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© 2026 The Tarnby Skin Tool developers</source>
        <translation>© 2026 Die Entwickler von Tarnby Skin Tool</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBGView</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>BG %1 x %2 px</source>
        <translation>Hintergrund %1 x %2 px</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>TImgViewer</name>
    <message>
        <source>Skin Image</source>
        <translation>Skin-Bild</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Img Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Tile strip</source>
        <translation>Kachelstreifen</translation>
    </message>
    <message>
        <source>Ticked, the tile is drawn transparent</source>
        <translation>Angekreuzt wird die Kachel transparent gezeichnet</translation>
    </message>
    <message>
        <source>Tile %1: %2</source>
        <translation>Kachel %1: %2</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Kachel %1</translation>
    </message>
    <message>
        <source>%1 tiles of %2 pixels, shown at %3x</source>
        <translation>%1 Kacheln zu %2 Pixeln, in %3facher Größe</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Skin Files (*.skn);;All Files (*)</source>
        <translation>Skin-Dateien (*.skn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Skin File</source>
        <translation>Skin-Datei öffnen</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Skin speichern</translation>
    </message>
    <message>
        <source>Assign Image File</source>
        <translation>Bilddatei zuweisen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Image Files (*.bmp);;All Files (*)</source>
        <translation>Bilddateien (*.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The recovery copy of the skin can&apos;t be written: %1</source>
        <translation>Die Wiederherstellungskopie des Skins kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The strip that the image editor saved can&apos;t be read: %1</source>
        <translation>Der vom Bildbearbeitungsprogramm gespeicherte Streifen kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new skin file</source>
        <translation>Eine neue Skin-Datei anlegen</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>New skin from a template file</source>
        <translation>Neuer Skin aus einer Vorlagendatei</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>Open an existing skin</source>
        <translation>Einen vorhandenen Skin öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the skin</source>
        <translation>Den Skin speichern</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Save the skin with a new name</source>
        <translation>Den Skin unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change of the text or the images</source>
        <translation>Die letzte Änderung am Text oder an den Bildern zurücknehmen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt zurückgenommene Änderung wiederholen</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>View Image(s)</source>
        <translation>Bild(er) anzeigen</translation>
    </message>
    <message>
        <source>View the skin image file</source>
        <translation>Die Bilddatei des Skins anzeigen</translation>
    </message>
    <message>
        <source>Assign external skin ...</source>
        <translation>Externes Skin-Bild zuweisen ...</translation>
    </message>
    <message>
        <source>Assign an external image</source>
        <translation>Ein externes Bild zuweisen</translation>
    </message>
    <message>
        <source>Imbed external skin</source>
        <translation>Externes Skin-Bild einbetten</translation>
    </message>
    <message>
        <source>Imbed the externally linked file into the skin file</source>
        <translation>Die extern verknüpfte Datei in die Skin-Datei einbetten</translation>
    </message>
    <message>
        <source>Export imbedded skin As ...</source>
        <translation>Eingebettetes Skin-Bild exportieren als ...</translation>
    </message>
    <message>
        <source>Export the imbedded image to a file</source>
        <translation>Das eingebettete Bild in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Assign external background ...</source>
        <translation>Externen Hintergrund zuweisen ...</translation>
    </message>
    <message>
        <source>Imbed external background</source>
        <translation>Externen Hintergrund einbetten</translation>
    </message>
    <message>
        <source>Export imbedded background As ...</source>
        <translation>Eingebetteten Hintergrund exportieren als ...</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Validate Skin</source>
        <translation>Skin prüfen</translation>
    </message>
    <message>
        <source>Check the validity of the skin</source>
        <translation>Die Gültigkeit des Skins prüfen</translation>
    </message>
    <message>
        <source>Preview ...</source>
        <translation>Vorschau ...</translation>
    </message>
    <message>
        <source>Show the skin on a level and play it</source>
        <translation>Den Skin auf einem Level zeigen und ihn spielen</translation>
    </message>
    <message>
        <source>Build walls ...</source>
        <translation>Wände bauen ...</translation>
    </message>
    <message>
        <source>Build the sixteen wall shapes from four wall tiles</source>
        <translation>Die sechzehn Wandformen aus vier Wandkacheln bauen</translation>
    </message>
    <message>
        <source>Rebuild walls</source>
        <translation>Wände neu bauen</translation>
    </message>
    <message>
        <source>Build the walls again from the tiles they were built from</source>
        <translation>Die Wände erneut aus den Kacheln bauen, aus denen sie gebaut wurden</translation>
    </message>
    <message>
        <source>Insert tiles from file ...</source>
        <translation>Kacheln aus Datei einfügen ...</translation>
    </message>
    <message>
        <source>Insert the tiles of an image file into the strip; the keys follow their tiles</source>
        <translation>Die Kacheln einer Bilddatei in den Streifen einfügen; die Schlüssel folgen ihren Kacheln</translation>
    </message>
    <message>
        <source>Replace tile from file ...</source>
        <translation>Kachel aus Datei ersetzen ...</translation>
    </message>
    <message>
        <source>Draw a tile of the strip anew from an image file</source>
        <translation>Eine Kachel des Streifens neu aus einer Bilddatei zeichnen</translation>
    </message>
    <message>
        <source>Delete tile ...</source>
        <translation>Kachel löschen ...</translation>
    </message>
    <message>
        <source>Delete a tile that no key names; the keys follow their tiles</source>
        <translation>Eine Kachel löschen, die kein Schlüssel nennt; die Schlüssel folgen ihren Kacheln</translation>
    </message>
    <message>
        <source>Change tile size ...</source>
        <translation>Kachelgröße ändern ...</translation>
    </message>
    <message>
        <source>Resample every tile of the strip to another size</source>
        <translation>Jede Kachel des Streifens auf eine andere Größe umrechnen</translation>
    </message>
    <message>
        <source>Split into files ...</source>
        <translation>In Dateien aufteilen ...</translation>
    </message>
    <message>
        <source>Write each tile of the strip as a PNG file of its own</source>
        <translation>Jede Kachel des Streifens als eigene PNG-Datei schreiben</translation>
    </message>
    <message>
        <source>Edit strip in image editor</source>
        <translation>Streifen im Bildbearbeitungsprogramm bearbeiten</translation>
    </message>
    <message>
        <source>Open the strip in your image editor; each save comes into the skin</source>
        <translation>Den Streifen in Ihrem Bildbearbeitungsprogramm öffnen; jedes Speichern kommt in den Skin</translation>
    </message>
    <message>
        <source>Choose image editor ...</source>
        <translation>Bildbearbeitungsprogramm wählen ...</translation>
    </message>
    <message>
        <source>Choose the program that edits the strip</source>
        <translation>Das Programm wählen, das den Streifen bearbeitet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Content ...</source>
        <translation>Inhalt ...</translation>
    </message>
    <message>
        <source>Show help content</source>
        <translation>Den Inhalt der Hilfe zeigen</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>About this tool</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Assign an image file</source>
        <translation>Eine Bilddatei zuweisen</translation>
    </message>
    <message>
        <source>Imbed the image in the skin file</source>
        <translation>Das Bild in die Skin-Datei einbetten</translation>
    </message>
    <message>
        <source>Remove the background image from the skin</source>
        <translation>Das Hintergrundbild aus dem Skin entfernen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Save changes to Skin file %1</source>
        <translation>Änderungen an der Skin-Datei %1 speichern?</translation>
    </message>
    <message>
        <source>The walls are built</source>
        <translation>Die Wände sind gebaut</translation>
    </message>
    <message>
        <source>Insert the tiles before tile (%1 puts them behind the last tile):</source>
        <translation>Die Kacheln einfügen vor Kachel (%1 setzt sie hinter die letzte Kachel):</translation>
    </message>
    <message>
        <source>Replace tile:</source>
        <translation>Kachel ersetzen:</translation>
    </message>
    <message>
        <source>Delete tile:</source>
        <translation>Kachel löschen:</translation>
    </message>
    <message>
        <source>Insert Tiles from File</source>
        <translation>Kacheln aus Datei einfügen</translation>
    </message>
    <message>
        <source>Replace Tile %1 from File</source>
        <translation>Kachel %1 aus Datei ersetzen</translation>
    </message>
    <message>
        <source>The size of every tile, in pixels:</source>
        <translation>Die Größe jeder Kachel, in Pixeln:</translation>
    </message>
    <message>
        <source>Change Tile Size</source>
        <translation>Kachelgröße ändern</translation>
    </message>
    <message>
        <source>Split into Files</source>
        <translation>In Dateien aufteilen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 already holds %2 of the tiles&apos; files (%3). Replace them?</source>
        <translation>%1 enthält schon %2 der Kacheldateien (%3). Ersetzen?</translation>
    </message>
    <message>
        <source>The %1 tiles are written to %2, %3 to %4</source>
        <translation>Die %1 Kacheln sind in %2 geschrieben, %3 bis %4</translation>
    </message>
    <message>
        <source>No image editor was found to open %1. Choose the program?</source>
        <translation>Es wurde kein Bildbearbeitungsprogramm gefunden, um %1 zu öffnen. Das Programm wählen?</translation>
    </message>
    <message>
        <source>The image editor could not be started on %1</source>
        <translation>Das Bildbearbeitungsprogramm konnte nicht mit %1 gestartet werden</translation>
    </message>
    <message>
        <source>The strip is open in the image editor: each save comes into the skin as a step that Undo takes back</source>
        <translation>Der Streifen ist im Bildbearbeitungsprogramm geöffnet: jedes Speichern kommt als Schritt in den Skin, den Rückgängig zurücknimmt</translation>
    </message>
    <message>
        <source>The strip&apos;s file is open in the image editor: the skin follows its saves</source>
        <translation>Die Datei des Streifens ist im Bildbearbeitungsprogramm geöffnet: der Skin folgt ihrem Speichern</translation>
    </message>
    <message>
        <source>Choose Image Editor</source>
        <translation>Bildbearbeitungsprogramm wählen</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kachel</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, and the strip&apos;s tiles are %4 x %4. Scale it to %5 x %6 pixels?</source>
        <translation>%1 hat %2 x %3 Pixel, und die Kacheln des Streifens haben %4 x %4. Auf %5 x %6 Pixel skalieren?</translation>
    </message>
    <message>
        <source>Insert tiles before tile %1 from file ...</source>
        <translation>Kacheln aus Datei vor Kachel %1 einfügen ...</translation>
    </message>
    <message>
        <source>Replace tile %1 from file ...</source>
        <translation>Kachel %1 aus Datei ersetzen ...</translation>
    </message>
    <message>
        <source>Delete tile %1</source>
        <translation>Kachel %1 löschen</translation>
    </message>
    <message>
        <source>Insert tiles behind the last from file ...</source>
        <translation>Kacheln aus Datei hinter der letzten einfügen ...</translation>
    </message>
    <message>
        <source>You must save the skin before assigning an image! Continue?</source>
        <translation>Sie müssen den Skin speichern, bevor Sie ein Bild zuweisen! Fortfahren?</translation>
    </message>
    <message>
        <source>%1 has %2 bits per pixel, and the game reads only BMP files of 24 bits or more. Convert to 24 bit? The converted image is embedded in the skin; No keeps the file as it is.</source>
        <translation>%1 hat %2 Bit pro Pixel, und das Spiel liest nur BMP-Dateien mit 24 Bit oder mehr. In 24 Bit umwandeln? Das umgewandelte Bild wird in den Skin eingebettet; Nein lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The help page %1 is missing: the help was not installed with the program</source>
        <translation>Die Hilfeseite %1 fehlt: die Hilfe wurde nicht mit dem Programm installiert</translation>
    </message>
    <message>
        <source>No web browser was found to show the help page %1</source>
        <translation>Es wurde kein Webbrowser gefunden, um die Hilfeseite %1 zu zeigen</translation>
    </message>
    <message>
        <source>Skin text</source>
        <translation>Skin-Text</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>The strip that the image editor saved is in the skin</source>
        <translation>Der Streifen, den das Bildbearbeitungsprogramm gespeichert hat, ist im Skin</translation>
    </message>
</context>
<context>
    <name>TPreview</name>
    <message>
        <source>Open level file ...</source>
        <translation>Leveldatei öffnen ...</translation>
    </message>
    <message>
        <source>Save preview as PNG ...</source>
        <translation>Vorschau als PNG speichern ...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Poses</source>
        <translation>Posen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>Kachelgröße</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source>Open level file</source>
        <translation>Leveldatei öffnen</translation>
    </message>
    <message>
        <source>Level Files (*.txt *.sok *.xsb);;All Files (*)</source>
        <translation>Leveldateien (*.txt *.sok *.xsb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save preview as PNG</source>
        <translation>Vorschau als PNG speichern</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>No level</source>
        <translation>Kein Level</translation>
    </message>
    <message>
        <source>%1. The man stands in column %2, row %3. Moves: %4.</source>
        <translation>%1. Die Figur steht in Spalte %2, Zeile %3. Züge: %4.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Gelöst.</translation>
    </message>
</context>
<context>
    <name>WallsDialog</name>
    <message>
        <source>A: alone</source>
        <translation>A: allein</translation>
    </message>
    <message>
        <source>B: above and below</source>
        <translation>B: oben und unten</translation>
    </message>
    <message>
        <source>C: left and right</source>
        <translation>C: links und rechts</translation>
    </message>
    <message>
        <source>D: on all sides</source>
        <translation>D: auf allen Seiten</translation>
    </message>
    <message>
        <source>Build Walls</source>
        <translation>Wände bauen</translation>
    </message>
    <message>
        <source>Draw four wall tiles, pick them here, and the other twelve wall shapes are built from their quarters. Choose A to D, then click its tile in the strip, or take it from an image file.</source>
        <translation>Zeichnen Sie vier Wandkacheln, wählen Sie sie hier, und die anderen zwölf Wandformen werden aus ihren Vierteln gebaut. Wählen Sie A bis D, dann klicken Sie seine Kachel im Streifen an, oder nehmen Sie sie aus einer Bilddatei.</translation>
    </message>
    <message>
        <source>The sixteen walls</source>
        <translation>Die sechzehn Wände</translation>
    </message>
    <message>
        <source>On a board</source>
        <translation>Auf einem Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Click a tile of the strip for %1</source>
        <translation>Eine Kachel des Streifens für %1 anklicken</translation>
    </message>
    <message>
        <source>Tile </source>
        <translation>Kachel </translation>
    </message>
    <message>
        <source>Tile of %1</source>
        <translation>Kachel von %1</translation>
    </message>
    <message>
        <source>From file ...</source>
        <translation>Aus Datei ...</translation>
    </message>
    <message>
        <source>Take the tile of %1 from an image file</source>
        <translation>Die Kachel von %1 aus einer Bilddatei nehmen</translation>
    </message>
    <message>
        <source>Wall Tile %1 From File</source>
        <translation>Wandkachel %1 aus Datei</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels; a tile of this strip is %4 x %4 pixels.</source>
        <translation>%1 hat %2 x %3 Pixel; eine Kachel dieses Streifens hat %4 x %4 Pixel.</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>Kachel %1</translation>
    </message>
    <message>
        <source>The skin&apos;s walls are built from these tiles already.</source>
        <translation>Die Wände des Skins sind schon aus diesen Kacheln gebaut.</translation>
    </message>
    <message>
        <source>Apply adds %1 tiles behind the strip.</source>
        <translation>Anwenden fügt %1 Kacheln hinter dem Streifen an.</translation>
    </message>
    <message>
        <source>Apply builds the walls over the tiles of the last build.</source>
        <translation>Anwenden baut die Wände über die Kacheln des letzten Baus.</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>A click on a tile picks it for the wall tile chosen above, as its Tile box does</source>
        <translation>Ein Klick auf eine Kachel wählt sie für die oben gewählte Wandkachel, wie ihr Feld „Kachel“</translation>
    </message>
</context>
<context>
    <name>WallsRebuildOffer</name>
    <message>
        <source>%1, %2, %3 and %4</source>
        <translation>%1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>The strip has changed in its file, and the walls were built from its tiles %1. Rebuild the walls?</source>
        <translation>Der Streifen wurde in seiner Datei geändert, und die Wände wurden aus seinen Kacheln %1 gebaut. Die Wände neu bauen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
</TS>
