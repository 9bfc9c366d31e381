<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Rechercher une imprimante par adresse IP</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>Saisir l'adresse IP de l'imprimante</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Remplissez les quatre parties de l'adresse IP.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Chaque partie de l'adresse IP doit être un nombre entier de 0 à 255.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>Aucune imprimante ne répond à cette adresse IP. Vérifiez l'adresse, et que l'imprimante est allumée et connectée au réseau.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>L'appareil à cette adresse IP n'est pas une imprimante 3D prise en charge.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau. Connectez-le au réseau de votre imprimante et réessayez.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>Cette imprimante est d'un modèle que %1 ne connaît pas encore. Installez la dernière version de %1 pour l'utiliser. Ouvrir la page de téléchargement maintenant ?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Ajouter mon imprimante</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l'imprimante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Rechercher une imprimante par adresse IP</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Sélectionnez dans la liste l'imprimante à ajouter.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau. Connectez-le au réseau de votre imprimante et relancez la recherche.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>Cette imprimante est d'un modèle que %1 ne connaît pas encore. Installez la dernière version de %1 pour l'utiliser. Ouvrir la page de téléchargement maintenant ?</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>Certaines valeurs de ces fichiers de profil sont hors de ce que permet cette imprimante et sont utilisées avec des valeurs permises (réglage : valeur dans le fichier → valeur utilisée) :</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>La lecture de ces fichiers de profil a changé ce que le programme utilise. Chaque titre de la liste dit ce qui a changé ; les fichiers et réglages concernés le suivent :</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>Ce fichier n'a pas pu être lu (il est endommagé ou n'est pas un profil) : le profil PLA fourni est utilisé à sa place.</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>Ce fichier n'a pas pu être lu (il est endommagé) : les réglages communs sont reconstruits à partir des profils des cartouches.</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>Les valeurs machine intégrées sont utilisées à sa place, et rien n'est découpé tant que le fichier n'a pas été réparé et relu.</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>Il n'y a pas de G-code de début ni de fin, et rien n'est découpé tant que le fichier n'a pas été réparé et relu.</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>Les valeurs de profil intégrées sont utilisées à sa place, et rien n'est découpé tant que le fichier n'a pas été réparé et relu.</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>Aucun des noms d'imprimante qu'il contient n'est utilisé ; une imprimante qui annonce l'un d'eux n'est donc pas reconnue comme ce modèle.</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>Le modèle d'imprimante de ce dossier ne peut pas être utilisé tant que le fichier n'est pas remis en place : un autre modèle d'imprimante est utilisé à sa place.</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>Ces fichiers n'ont pas pu être lus entièrement. Sous chaque fichier : ce qui ne va pas et ce qui est utilisé à sa place :</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>Certaines valeurs de ces fichiers ne sont pas des nombres : la valeur intégrée de chacun de ces réglages est utilisée (réglage : texte dans le fichier → valeur utilisée) :</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>Certains réglages manquent dans ces fichiers : la valeur intégrée de chacun est utilisée (réglage → valeur utilisée) :</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>Ce fichier est absent.</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>Un dossier, une FIFO ou un périphérique se trouve à la place de ce fichier.</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>Ce fichier ne peut pas être lu (pas d'autorisation, ou erreur de lecture).</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>Ce fichier est vide.</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>Une ligne de ce fichier est trop longue.</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>La première ligne de ce fichier n'est pas ";[START CODE]" (a-t-il été enregistré dans un autre encodage ou avec d'autres fins de ligne ?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>Ce fichier n'a pas de ligne ";[END CODE]" (a-t-il été tronqué ?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>Ce fichier ne définit aucune clé de machine.</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>Ce fichier ne définit aucun réglage de profil.</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>Ce fichier ne nomme aucune imprimante.</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Informations sur les cartouches</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>Le serveur de mise à jour est injoignable. Vérifiez votre connexion Internet et réessayez plus tard.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>Le serveur de mise à jour n'a pas pu indiquer la version la plus récente. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>Une nouvelle version, %1, est disponible. Voulez-vous ouvrir sa page de téléchargement ?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>Vous utilisez la version la plus récente.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>Couleur par couche </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Répartition égale</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Une autre ligne a déjà ce numéro de couche.</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>La répartition égale remplace les lignes du tableau. Voulez-vous réinitialiser le tableau ?</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Modifier le profil personnalisé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Le fichier de profil est introuvable ou illisible.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Le profil personnalisé n'a pas pu être enregistré. Vérifiez que le dossier des profils est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Liste des profils personnalisés</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Veuillez d'abord sélectionner un profil.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Veuillez ne sélectionner qu'un seul profil à modifier.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>Le fichier de profil n'a pas pu être supprimé :</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>La liste des profils n'a pas pu être enregistrée. Rien n'a été supprimé ; vérifiez que le dossier des profils est accessible en écriture.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>La liste des profils est illisible ; elle n'est donc pas modifiée. Vérifiez le fichier profile_list.xml dans le dossier des profils.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>Modifier le G-code de début/fin</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code de début / fin</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>G-code de début</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>G-code de fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>OpenGL Version : </source>
        <translation>Version OpenGL : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>est développé par %1.</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Chargement du fichier..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Préparation du modèle..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Réinitialiser la position</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Le modèle sélectionné sera copié.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>Mes imprimantes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l'imprimante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Ajouter une imprimante réseau</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Ajouter une imprimante locale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>Cette imprimante figure déjà dans votre liste.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>Aucune imprimante n'a été sélectionnée ; aucune imprimante n'est donc utilisée. Sélectionnez une imprimante dans la liste et appuyez sur OK.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>La liste des imprimantes n'a pas pu être enregistrée. Vos modifications restent affichées ; vérifiez que le dossier de données est accessible en écriture, ou appuyez sur Annuler pour les abandonner.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>Le fichier de la liste des imprimantes n'a pas pu être lu entièrement ; certaines de ses imprimantes manquent peut-être ici. Remplacer le fichier par les imprimantes affichées ?</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>Nouveau profil personnalisé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Sélectionner un profil</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Fichier d'informations de profil (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>Un nom de profil ne peut pas contenir les caractères &lt; &gt; | \ / " * ? [ ] : ni des caractères de contrôle, et ne peut pas commencer ni finir par un point.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>Un nom de profil ne peut pas dépasser 30 caractères.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>Une description ne peut pas dépasser 300 caractères.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Veuillez saisir un nom pour le profil.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>Ce nom de profil est déjà utilisé. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Le fichier du profil de base est introuvable.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Le profil personnalisé n'a pas pu être créé. Un fichier de ce nom existe peut-être déjà dans le dossier des profils.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>La liste des profils est illisible. Vérifiez le fichier profile_list.xml dans le dossier des profils.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>La liste des profils n'a pas pu être enregistrée. Vérifiez que le dossier des profils est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>Orientation optimisée</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimiser l'orientation d'impression</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Zones fines</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Surface en surplomb  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Quantité de support    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>Lancer l'impression ?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Saisissez le mot de passe d'impression sécurisée.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>Le mot de passe est incorrect. Vérifiez-le et saisissez-le de nouveau.</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>Le fichier est prêt. Vérification de l'imprimante...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>La tâche d'impression n'a pas pu être préparée : le découpage a échoué ou a été annulé, ou l'imprimante est injoignable.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>Une cartouche contient moins de filament que ce qu'exige cette impression. Imprimer quand même ?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Envoi de la tâche d'impression à l'imprimante...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>L'envoi de la tâche d'impression a échoué : l'imprimante a cessé de recevoir des données ou a fermé la connexion.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>La tâche d'impression a été annulée.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>La tâche d'impression a été envoyée à l'imprimante.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>L'imprimante USB de cette tâche n'est pas connectée.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>Le fichier d'impression dépasse la mémoire libre de l'imprimante.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>La réponse de l'imprimante sur son état est illisible. Vérifiez l'imprimante et réessayez.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>La réponse de l'imprimante sur sa mémoire libre est illisible. Vérifiez l'imprimante et réessayez.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>La réponse de l'imprimante sur le filament restant dans ses cartouches est illisible. Vérifiez l'imprimante et réessayez.</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>Le fichier G-code de la tâche d'impression est illisible. Rien n'a été envoyé à l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>L'imprimante n'est pas prête à imprimer. Vérifiez l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>L'imprimante doit mettre le plateau à niveau avant d'imprimer. Mettez d'abord le plateau à niveau sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>L'imprimante doit étalonner les buses avant d'imprimer. Étalonnez d'abord les buses sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>L'imprimante est occupée ou n'est pas prête. Réessayez lorsqu'elle est inactive.</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>En attente de la réponse de l'imprimante...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Calcul de l'orientation d'impression optimale..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>Réglage du profil - Mode simple</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Profil d'impression rapide</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rapide - Qualité basse</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - Qualité normale</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencieux - Qualité normale</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lent - Haute qualité</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Cartouche n° 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Cartouche n° 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adhérence au plateau</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartouche n°</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touchant le plateau</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Motif du support</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densité de remplissage (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Cristal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Cristal (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Tour d'essuyage</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activer la tour d'essuyage</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Cartouche extérieure n°</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Cartouche intérieure n°</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>Le profil du mode simple pour cette qualité et ce matériau n'a pas pu être chargé. La cartouche garde son profil actuel.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>Réglage de la machine</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>Réglage de l'imprimante</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modèle d'imprimante</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Nombre de buses</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Commande de l'imprimante</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Plateau chauffant</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Centre machine en (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Taille d'impression</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Largeur maximale (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Profondeur maximale (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Hauteur maximale (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>Envoi d'e-mails</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Adresses des destinataires</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Nombre de contrôles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>Les réglages machine de ce modèle d'imprimante sont illisibles. Veuillez choisir un autre modèle d'imprimante.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>Avec le centre machine en (0, 0), chaque position est mesurée depuis le milieu du plateau. N'utilisez cette option que si votre imprimante l'attend.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>La liste des destinataires n'est pas valide. Saisissez des adresses e-mail séparées par ';'.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>Les adresses des destinataires sont enregistrées. Elles seront désormais écrites dans l'en-tête de chaque fichier G-code.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>Adresses e-mail (séparées par ';') que l'imprimante informe de l'impression, et fréquence à laquelle elle contrôle l'impression. Les deux sont écrites dans l'en-tête G-code.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Cochez cette case lorsque l'origine (0, 0) de l'imprimante se trouve au milieu du plateau.</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Indique si l'imprimante a un plateau chauffant. Cela dépend du modèle d'imprimante.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Cartouches</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Réglages du profil</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Le fichier de profil est introuvable ou illisible. Les réglages actuels sont conservés.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>La hauteur de chaque couche imprimée, en millimètres. Des couches plus fines donnent une surface plus lisse mais allongent l'impression. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Hauteur de couche (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>La température de la buse pendant que cette cartouche imprime. Chaque matériau a sa propre plage.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Température de la buse</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>La température du plateau pendant l'impression. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Température du plateau</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>La densité de remplissage de l'intérieur du modèle, en pourcentage. 0 le laisse creux, 100 le rend plein.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densité de remplissage (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>Le matériau de cette cartouche.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>Le diamètre du filament, en millimètres. Il dépend de la cartouche et ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Diamètre (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Ajuste la quantité de matière extrudée, en pourcentage. Augmentez-la si l'impression présente des trous, baissez-la si elle présente des pâtés.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Compensation du débit (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Qualité/Remplissage</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>L'épaisseur des parois extérieures, en millimètres. Elle détermine le nombre de lignes de chaque paroi.</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Épaisseur de paroi (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>L'épaisseur des couches pleines en bas et en haut du modèle, en millimètres.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Épaisseur bas/haut (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>L'épaisseur de la première couche, en millimètres. Une première couche plus épaisse adhère mieux au plateau. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Épaisseur première couche (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>La largeur des lignes de la première couche, en pourcentage de la largeur normale. Des lignes plus larges adhèrent mieux au plateau. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Largeur ligne 1re couche (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Garde les déplacements à l'intérieur du modèle pour que la buse se rétracte moins souvent : désactivé, partout, ou partout sauf au-dessus des surfaces du haut et du bas. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Détour sans rétraction</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Sauf surfaces</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>Le motif du remplissage à l'intérieur du modèle.</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Cristal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Cristal (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>De combien le remplissage pénètre dans les parois, en pourcentage de la largeur de ligne, pour bien les lier.</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Chevauchement du remplissage (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Imprime des couches pleines en haut du modèle. Sans elles, le dessus laisse voir le remplissage.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Remplissage plein en haut</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Imprime des couches pleines en bas du modèle. Sans elles, le dessous laisse voir le remplissage.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Remplissage plein en bas</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Imprime le remplissage de chaque couche avant ses parois. Les parois sont plus belles ; les surplombs peuvent être moins réussis.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Remplissage avant paroi</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Imprime un contour autour des surfaces du haut et du bas avant de les remplir.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Contour des surfaces</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>Le motif des surfaces pleines du haut et du bas.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Type de surface</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>La vitesse d'impression du modèle, en millimètres par seconde. Une impression plus lente donne une meilleure qualité.</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Vitesse d'impression (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>La vitesse des déplacements entre les lignes imprimées, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Vitesse de déplacement (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>La vitesse d'impression de la première couche, en millimètres par seconde. Une première couche lente adhère mieux au plateau.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>Vitesse 1re couche (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>La vitesse d'impression du remplissage, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Vitesse de remplissage (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>La vitesse d'impression des surfaces pleines du haut et du bas, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Vitesse haut/bas (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>La vitesse d'impression de la paroi la plus extérieure, en millimètres par seconde. Une paroi extérieure plus lente donne une surface plus propre.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Vitesse paroi ext. (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>La vitesse d'impression des parois intérieures, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Vitesse paroi int. (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Rétraction/Refroid.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Retire le filament quand la buse se déplace au-dessus d'une zone vide, pour qu'il ne forme pas de fils.</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Activer la rétraction</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>La vitesse à laquelle le filament est retiré puis réavancé, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>La longueur de filament retirée, en millimètres.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Longueur (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>Le plus court déplacement, en millimètres, qui déclenche une rétraction.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Déplacement minimal (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>La quantité minimale de filament, en millimètres, à extruder entre deux rétractions.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Extrusion min. avant rétraction (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>De combien le plateau descend pendant que la buse se déplace avec le filament rétracté, en millimètres, pour que la buse ne touche pas l'impression.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Saut en Z à la rétraction (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>La vitesse du ventilateur en impression normale, en pourcentage.</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Vitesse normale du ventilateur (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>La vitesse du ventilateur pour les couches imprimées en moins que le temps de couche minimal, en pourcentage.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Vitesse max. du ventilateur (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>La hauteur, en millimètres, à laquelle le ventilateur atteint sa vitesse normale.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Hauteur de vitesse normale (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Allume le ventilateur de refroidissement pendant l'impression.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Activer le ventilateur (marche/arrêt)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>La durée minimale d'une couche, en secondes. Les petites couches sont imprimées plus lentement pour pouvoir refroidir.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Temps de couche minimal (s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>La vitesse la plus basse, en millimètres par seconde, à laquelle l'impression ralentit pour le temps de couche minimal.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Vitesse minimale (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Abaisse le plateau et attend lorsqu'une couche serait encore imprimée plus vite que le temps de couche minimal à la vitesse minimale.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Abaisser le plateau</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multibuse</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Rétraction / Reprise</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>La longueur de filament retirée lorsque l'imprimante passe à une autre cartouche, en millimètres.</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Longueur de rétraction (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>La vitesse de retrait du filament lorsque l'imprimante passe à une autre cartouche, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Vitesse de rétraction (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>De combien le plateau descend pendant le changement de cartouche, en millimètres. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Abaisser le plateau (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>La longueur supplémentaire de filament, en millimètres, avancée quand une cartouche reprend l'impression après un changement. Une valeur négative avance moins.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Position de reprise suppl. (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>La vitesse de l'avance supplémentaire quand une cartouche reprend l'impression, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Vitesse de reprise suppl. (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Température de veille / Préchauffage</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Laisse la buse qui n'imprime pas refroidir à une température de veille, pour qu'elle suinte moins.</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Activer la température de veille</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>La température de la buse en attente pendant que l'autre cartouche imprime.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Température de veille en service</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>La température à laquelle une buse attend avant d'imprimer pour la première fois.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Température de veille initiale</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Réchauffe la buse en attente peu avant qu'elle serve, pour que l'imprimante n'ait pas à l'attendre.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Activer le préchauffage</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>Combien de secondes avant sa prochaine utilisation la buse en attente recommence à chauffer.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Délai de préchauffage (s)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Tour d'essuyage</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Imprime à côté du modèle une petite tour sur laquelle chaque buse est essuyée après un changement de cartouche. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activer la tour d'essuyage</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>L'emplacement de la tour d'essuyage sur le plateau.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Position de la tour</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Arrière gauche</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Arrière centre</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Arrière droite</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Milieu gauche</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Milieu droite</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Avant gauche</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Avant centre</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Avant droite</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>La densité de remplissage de la tour d'essuyage, en pourcentage.</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Densité de la tour (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>De combien le radeau sous la tour d'essuyage dépasse la tour, en millimètres.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Marge du radeau de la tour (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>La cartouche qui imprime la partie extérieure de la tour d'essuyage.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Cartouche ext. de la tour n°</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartouche(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartouche(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>La largeur de la base de la tour d'essuyage, en millimètres. Elle doit laisser la place de cinq largeurs de ligne de paroi autour de la partie extérieure.</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Taille de la base (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>La largeur de la partie extérieure de la tour d'essuyage, en millimètres.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Taille extérieure (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>La cartouche qui imprime la partie intérieure de la tour d'essuyage : toujours l'autre cartouche.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Cartouche int. de la tour n°</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>La largeur de la partie intérieure de la tour d'essuyage, en millimètres. Elle doit être inférieure d'au moins cinq largeurs de ligne de paroi à la partie extérieure.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Taille intérieure (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Réparation</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>N'imprime que la paroi extérieure, en une seule spirale montante sans couture, pour les vases et autres modèles creux à fond plein. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Contour extérieur en spirale</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Imprime les surfaces du modèle en lignes simples au lieu de volumes remplis. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Suivre la surface seule</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Réunit les parties du modèle qui se chevauchent en un seul volume, pour que l'intérieur des chevauchements ne reste pas creux. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Mode de combinaison A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Ne garde que le contour extérieur de chaque couche et ignore les trous qu'il contient. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Mode de combinaison B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Garde les parties d'un modèle dont la surface a des trous et les referme, au lieu de les omettre. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Fermer les faces ouvertes</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>S'efforce davantage de boucher les trous de la surface du modèle en joignant les arêtes ouvertes. Le découpage prend plus de temps. Identique pour toutes les cartouches.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Couture étendue</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile" n'est pas un profil enregistré et ne peut pas être choisi. Veuillez choisir un profil dans la liste.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>La température de la buse sort de la plage adaptée à ce matériau (PLA 190 à 210 °C, ABS 220 à 240 °C, PVA 225 à 240 °C). Le filament risque de mal fondre ou de brûler dans la buse.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Au-delà de 30 mm/s, la première couche risque de ne pas adhérer au plateau.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>Les tailles de la tour d'essuyage ne concordent pas. La taille de la base doit valoir au moins la taille extérieure plus dix largeurs de ligne de paroi, et la taille intérieure au plus la taille extérieure moins cinq largeurs de ligne de paroi. Veuillez modifier les tailles de la tour d'essuyage.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adhérence au plateau</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartouche n°</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touchant le plateau</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Jupe</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Motif du support</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Densité (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Angle de surplomb (°)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Expansion horizontale (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Distance X/Y (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Distance Z (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Interface de support</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Nombre de couches d'interface</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Motif d'interface</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Type d'adhérence</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Marge supplémentaire (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Espacement des lignes (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Activer le contrôle de température</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Espace d'air (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>Espace d'air 1re couche (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Activer l'inclinaison</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Activer le retrait du contour</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Retrait du contour (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Épaisseur de base (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Largeur de ligne de base (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Vitesse de base (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Épaisseur d'interface (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Largeur de ligne d'interface (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Vitesse d'interface (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Nombre de couches de surface</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Épaisseur de surface (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Largeur de ligne de surface (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Vitesse de surface (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Nombre de lignes de jupe</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Écart de la jupe (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Longueur min. de jupe (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Nombre de lignes de bordure</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>L'espace d'air de la première couche dépasse ce que permet ce matériau (PLA : 0.5 mm, ABS : 0.2 mm). Le modèle risque de se détacher du radeau pendant l'impression.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Sans radeau, la première couche risque de mal adhérer au plateau. Le radeau est le type d'adhérence recommandé pour cette imprimante.</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Où les supports sont imprimés sous les parties en surplomb : nulle part, seulement là où ils reposent sur le plateau, ou partout, y compris sur le modèle lui-même.</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>Le motif de la structure de support. Grille est le plus solide, Lignes le plus facile à retirer, Zigzag s'imprime en une seule ligne continue.</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>La densité de remplissage du support, en pourcentage. Plus de support tient mieux les surplombs mais se retire plus difficilement.</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>Le plus petit angle de surplomb, mesuré depuis la verticale, qui reçoit un support. Un angle plus petit donne plus de support.</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>De combien le support dépasse le surplomb qu'il soutient, en millimètres, dans toutes les directions horizontales.</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>L'écart horizontal entre le support et le modèle, en millimètres.</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>L'écart vertical entre le support et le modèle au-dessus et au-dessous, en millimètres. Un écart plus grand facilite le retrait du support.</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Imprime des couches denses entre le support et le modèle, pour que la surface posée sur le support soit plus lisse.</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>Le nombre de couches d'interface denses imprimées là où le support touche le modèle.</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>Le motif des couches d'interface du support.</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>Comment la première couche est tenue sur le plateau : une jupe autour du modèle, une bordure attachée à son bord ou un radeau en dessous.</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>De combien le radeau dépasse le contour du modèle, en millimètres.</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>La distance entre les lignes de la base du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Contrôle la température du plateau pendant l'impression du radeau, pour que le radeau adhère au plateau et se détache facilement du modèle.</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>L'écart entre le radeau et la première couche du modèle, en millimètres. Un écart plus grand facilite le retrait du radeau.</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>L'écart supplémentaire sous la première couche du modèle seulement, en millimètres. Un écart trop grand détache le modèle du radeau.</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Incline le bord du radeau, pour que sa lisière n'accroche pas la buse et ne se décolle pas du plateau.</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Imprime le contour de la surface du radeau un peu à l'intérieur de son bord.</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>De combien le contour de la surface du radeau est en retrait de son bord, de 0 mm à 1 mm.</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>L'épaisseur de la couche de base du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>La largeur des lignes de la couche de base du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>La vitesse d'impression de la couche de base du radeau, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>L'épaisseur de la couche d'interface du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>La largeur des lignes de la couche d'interface du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>La vitesse d'impression de la couche d'interface du radeau, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>Le nombre de couches de surface imprimées sur le radeau, sous le modèle.</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>L'épaisseur de chaque couche de surface du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>La largeur des lignes des couches de surface du radeau, en millimètres.</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>La vitesse d'impression des couches de surface du radeau, en millimètres par seconde.</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>Le nombre de lignes de jupe imprimées autour du modèle avant son début, pour amorcer la buse.</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>La distance entre la jupe et le modèle, en millimètres.</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>La longueur minimale de jupe à imprimer, en millimètres ; des lignes sont ajoutées jusqu'à l'atteindre.</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>Le nombre de lignes de bordure imprimées autour de la première couche du modèle. Plus de lignes maintiennent mieux le modèle sur le plateau.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 nécessite OpenGL 2.0 ou plus récent, mais cet ordinateur n'offre qu'une version plus ancienne. La vue 3D risque de ne pas s'afficher correctement.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Chargement du modèle..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>Enregistrement du G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Axe X (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Axe Y (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Axe Z (°)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Poser à plat</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Taille X(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Taille Y(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Taille Z(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Taille max.</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Réinitialiser l'échelle</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>Les modèles sélectionnés ont des échelles différentes. Sélectionnez un seul modèle, ou des modèles de même échelle, pour utiliser le panneau d'échelle.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Choisir une cartouche</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>Aucun modèle chargé.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter un profil</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Choisir la cartouche</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>Toutes les cartouches</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>Choisissez le modèle de votre imprimante.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>Modifier les supports</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Souris / Raccourcis clavier</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Commandes de la souris</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Touche + souris</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Zoome la caméra</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Double-clic gauche</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Cadre la caméra sur le modèle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Fait pivoter la caméra</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Maj + droit</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Déplace la caméra</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Maj + milieu</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>Zoome sur une zone</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Crée des supports sur le plan d'édition</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + gauche</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Supprime les supports du plan d'édition</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Afficher la grille du maillage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Supprimer le modèle sélectionné</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Fusionner les modèles sélectionnés</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Séparer le modèle fusionné</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Monte le plan d'édition des supports</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Descend le plan d'édition des supports</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Monte le curseur des couches</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Descend le curseur des couches</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>L'adresse de cette page web n'est pas définie pour cette installation, la page ne peut donc pas être ouverte.</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>Charger du G-code</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Enregistrer le G-code</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Profil personnalisé</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter un profil</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Réinitialiser le profil</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Réglages de l'imprimante</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Informations sur les cartouches</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code de début / fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Vue normale</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Modifier les supports</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Vue des couches</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mes imprimantes</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Ajouter une imprimante réseau</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Ajouter une imprimante locale</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Rechercher une imprimante par adresse IP</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Surveillance Web</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Impression en réplication</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Épaisseur / Surplomb</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimiser l'orientation d'impression</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>FAQ en ligne</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Ouvrir un modèle 3D</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isométrique</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Afficher les trajets</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Taille du pinceau pour modifier les supports : chaque cran peint un cercle plus large de cellules de support.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Taille du&lt;br/&gt;rayon&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Couleur par couche : planifier les changements de cartouche et les pauses selon la hauteur de couche.</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Supprimer l'objet</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Dupliquer l'objet</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Poser à plat</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Fusionner les objets</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Séparer les objets</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Supprimer tous les objets</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Recharger tous les objets</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Supprimer tous les supports</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Réinitialiser tous les supports</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>Le modèle ne peut pas tenir dans le volume d'impression. Son échelle et son orientation ont été réinitialisées.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Épaisseur min.</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Afficher les surplombs</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Calcul de l'épaisseur..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>Calcul en cours..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>La jupe, la bordure ou le radeau ne tient pas sur le plateau. Rapprochez les modèles du centre ou choisissez un autre type d'adhérence.</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>Découpage..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Génération des polygones..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Génération des parois..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Génération des surfaces et du remplissage..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>Génération du G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>Rien ne serait imprimé sur la première couche : le modèle ne touche le plateau qu'en des points ou des arêtes fines, l'impression commencerait donc dans le vide. Activez les supports ou tournez le modèle pour qu'une face plane repose sur le plateau.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>Le modèle est trop loin hors du volume d'impression, ou trop grand, pour être découpé. Placez-le sur le plateau ou réduisez-le, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>Le découpage n'a rien trouvé à imprimer : le modèle est plus petit ou plus fin qu'une ligne imprimée avec ces réglages. Agrandissez-le ou vérifiez sa taille.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>Découpage arrêté : le réglage %1 de la cartouche %2 a la valeur %3, qui ne peut pas être imprimée. Corrigez-le dans les réglages du profil ou importez un profil valide, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>Découpage arrêté : la ligne %1 du G-code, « %2 », déplacerait la tête hors de l'imprimante. Rapprochez les modèles du centre ou modifiez les réglages qui atteignent le bord du plateau ou le haut de l'imprimante, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>Découpage arrêté : la description d'imprimante %3 donne à %1 la valeur %2, que cette imprimante ne peut pas accepter. Choisissez à nouveau le modèle d'imprimante pour relire sa description, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>Découpage arrêté : le fichier d'imprimante %1 n'a pas pu être lu (il est endommagé). Réparez ou remplacez le fichier, choisissez à nouveau le modèle d'imprimante ou redémarrez le programme, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>Découpage arrêté : la jupe, la bordure, le radeau ou le support demandent bien plus de lignes ou de mémoire qu'une impression ne peut en utiliser. Réduisez le nombre de lignes, de couches de radeau ou les espacements, ou vérifiez que le modèle n'a pas de faces qui se chevauchent.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>Découpage arrêté : la mémoire ne suffit pas pour cette scène avec ces réglages, et rien n'a été écrit. Fermez d'autres programmes ou découpez une scène plus simple, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>tavinP</name>
    <message>
        <source>MainMsgR</source>
        <translation>Voulez-vous quitter VELTA Vudodad ?</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>Aucun modèle d'imprimante utilisable n'a été trouvé dans le dossier du programme. Veuillez réinstaller VELTA Vudodad.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rapide - Qualité basse</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - Qualité normale</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencieux - Qualité normale</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lent - Haute qualité</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>Le fichier G-code a été enregistré.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>Un modèle se trouve hors du volume d'impression. Placez-le sur le plateau ou réduisez-le avant de continuer.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>La tour d'essuyage à côté des modèles ne tient pas sur le plateau. Rapprochez les modèles du centre ou désactivez la tour d'essuyage.</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>Les profils ont été réinitialisés aux réglages d'origine de l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>Le mode de réglage a été changé.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Sélectionnez d'abord un modèle.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>Voulez-vous réinitialiser tous les profils aux réglages d'origine de l'imprimante ? Vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>Le profil a été importé.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>Le profil a été exporté.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>Il n'y a aucun modèle sur le plateau. Chargez d'abord un modèle.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Certaines parois du modèle sont trop fines pour être imprimées et risquent de manquer à l'impression.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>Certains surplombs du modèle n'ont pas de support et risquent de s'affaisser ou d'échouer. Activez les supports pour les imprimer.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>Voulez-vous enregistrer le fichier G-code ?</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>Pendant l'impression de ce fichier, l'imprimante enverra aux adresses enregistrées des avis par e-mail avec des photos de la caméra.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>Voulez-vous passer en mode simple ? Vos réglages avancés sont conservés et reviennent quand vous repassez en mode avancé.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>Voulez-vous passer en mode avancé ? Vous pourrez alors modifier vous-même chaque réglage d'impression.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>Ce fichier de modèle n'a pas pu être lu et n'a pas été chargé :</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>Ces fichiers de modèle n'ont pas pu être lus et n'ont pas été chargés :</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>C'est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>Seuls les fichiers STL, PLY, OBJ et AMF peuvent être chargés comme modèles.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>Le fichier ne peut pas être ouvert en lecture.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>Le fichier ne contient aucun modèle lisible dans le format que donne son nom (STL, PLY, OBJ ou AMF). Il est peut-être endommagé, incomplet ou d'un autre type.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>La mémoire ne suffit pas pour charger ce modèle ; la scène reste inchangée. Fermez d'autres programmes ou chargez un modèle plus petit, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>La mémoire ne suffit pas pour cette analyse ; le modèle reste inchangé. Fermez d'autres programmes ou choisissez un modèle plus petit, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>La mémoire ne suffit pas pour cette commande ; elle a été arrêtée. Fermez d'autres programmes, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>La mémoire ne suffit pas pour cette modification des modèles ; la scène reste inchangée. Fermez d'autres programmes, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>Le modèle a été enregistré.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>Le modèle n'a pas pu être enregistré. Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>Certaines lignes du radeau sont très courtes et risquent de ne pas adhérer au plateau. Vérifiez le radeau dans la vue des couches avant d'imprimer.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>Il n'y a aucun modèle à enregistrer. Chargez d'abord un modèle.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>Ce fichier n'est pas un profil utilisable par cette imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Il n'y a aucun modèle sur le plateau. Chargez un modèle avant de choisir les couleurs par couche.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 et %2 ne peuvent pas être imprimés ensemble. Chargez un autre matériau dans l'une des cartouches.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 et %2 sont difficiles à imprimer ensemble : les pièces risquent de mal adhérer l'une à l'autre.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Couleur de couche</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Mode d'impression en réplication</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Ouvrir un modèle 3D</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>Enregistrer le modèle 3D sous</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>Ces fichiers existent déjà :
%1
Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Enregistrer le G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Ouvrir du G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>Le fichier G-code n'a pas pu être enregistré. Vérifiez que le dossier existe, que vous pouvez y écrire et que le disque a de la place, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>Rien n'a été enregistré : le nom choisi désigne un dossier, un socket, un périphérique de disque ou une boucle de liens, pas un fichier, et il a été laissé tel quel. Choisissez un autre nom, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>Le fichier G-code n'a pas pu être ouvert. Vérifiez que le fichier existe et que vous pouvez le lire.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1 ne contient pas de G-code. Le plateau reste tel quel.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>Aucune couche imprimée n'a été trouvée dans %1. L'aperçu montre les fichiers G-code dont les couches et les trajets sont marqués comme ce programme les marque. Le plateau reste tel quel.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1 est trop volumineux pour l'aperçu, qui affiche au plus %2 couches et %3 millions de points, avec des lignes d'au plus %4 Ko. Le plateau reste tel quel.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1 est incomplet : il se termine avant la fin de sa dernière couche, ou contient moins de couches que son en-tête ne l'indique. L'aperçu montre ce qu'il contient ; une impression s'arrêterait avant que l'objet soit terminé.</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>Selon l'en-tête, fichier entier :</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>Le fichier G-code ouvert est incomplet : l'imprimante s'arrêterait avant que l'objet soit terminé. L'imprimer quand même ?</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>Fichier d'informations de profil (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>Des fichiers de profil de ce nom existent déjà dans ce dossier. Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>Certaines valeurs du profil importé étaient hors de ce que permet cette imprimante et ont été ramenées à des valeurs permises :</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>Le profil n'a pas pu être exporté. Vérifiez que le dossier est accessible en écriture et qu'aucun dossier ne porte le nom d'un fichier de profil.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>Tous les profils n'ont pas pu être réinitialisés : un profil fourni avec l'imprimante est illisible.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>Le modèle dépasse 500 mm. Il sera mis à l'échelle pour tenir dans le volume d'impression.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>Le modèle mesure moins de 5 mm dans toutes les directions. Il a peut-être été dessiné en pouces. Le mettre à l'échelle par 25.4 en millimètres ?</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>Ce fichier G-code a été créé pour un autre modèle d'imprimante. Ouvrez un fichier G-code créé pour la %1, ou découpez de nouveau le modèle.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau. Connectez-le d'abord au réseau de l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>L'imprimante "%1" (%2) ne répond pas. Vérifiez qu'elle est allumée et connectée au réseau.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>L'imprimante n'est pas prête à imprimer. Vérifiez l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>L'imprimante doit mettre le plateau à niveau avant d'imprimer. Mettez d'abord le plateau à niveau sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>L'imprimante doit étalonner les buses avant d'imprimer. Étalonnez d'abord les buses sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>L'imprimante est occupée ou n'est pas prête. Réessayez lorsqu'elle est inactive.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>L'imprimante sélectionnée est d'un autre modèle que celui choisi dans le programme. Choisissez le modèle de l'imprimante, ou une autre imprimante.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>L'imprimante USB n'est pas connectée. Branchez-la et allumez-la.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>Aucune imprimante n'est sélectionnée. Choisissez une imprimante dans Mes imprimantes.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>L'impression en réplication exige le même matériau dans les cartouches 1 et 2.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>Une cartouche de l'imprimante contient du %1, et non le matériau prévu par ce fichier G-code. Changez la cartouche ou découpez de nouveau le modèle.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>L'imprimante ne signale pas une cartouche utilisée par cette tâche. Vérifiez que la cartouche est insérée.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>Une cartouche de l'imprimante contient un autre matériau que celui réglé pour elle. Changez la cartouche ou le réglage du matériau.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>La surveillance Web nécessite une imprimante connectée au réseau.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>Vérifiez que le plateau est vide et propre avant d'imprimer.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>Une tâche d'impression est encore en cours d'envoi. Attendez qu'elle soit terminée avant d'en lancer une autre.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>Le dossier temporaire %1 ne peut pas être utilisé en toute sécurité : %2. Le découpage et l'enregistrement du G-code en ont besoin. Supprimez-le ou renommez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>il ne peut pas être créé, ou aucun fichier ne peut y être créé</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>c'est un lien symbolique vers un autre emplacement</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>c'est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>ses droits d'accès ne peuvent pas être limités à vous</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>Aucun navigateur web n'a pu être ouvert sur cet ordinateur. Ouvrez %1 dans un navigateur web pour suivre l'imprimante.</translation>
    </message>
</context>
</TS>
