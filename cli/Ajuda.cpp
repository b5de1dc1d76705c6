/*
 * Writes the program's help text, in Portuguese, to the given stream. The text is built in pieces,
 * in screen order: the usage lines, the command descriptions and the options. Between the pieces
 * go lines that depend on the build (`CARGABAL_COM_EXPORTAR`) and lines generated from tables: one
 * per barcode layout and one per model descriptor. Because of this, the text grows with those
 * tables and needs no hand edits. Nothing is flushed or returned.
 */
#include "cargabal/modelo/Modelos.h"
#include "cli/Comandos.h"
#include "etiqueta/CodigoBarras.h"

namespace cargabal::cli {

// The raw literals keep the layout's line breaks and column alignment as printed; fromUtf8 decodes
// their accented letters.
void EscreverAjuda(QTextStream& saida) {
  saida << QString::fromUtf8(
      R"TXT(cargabal - arquivos de carga das balanças a partir de uma lista de itens em JSON

Uso:
  cargabal gerar --modelo MODELO --itens ARQUIVO.json --saida PASTA [--estrito] [--esperar SEGUNDOS]
                 [--relatorio json]
  cargabal verificar --modelo MODELO --itens ARQUIVO.json [--relatorio json]
  cargabal previa --modelo MODELO --itens ARQUIVO.json [--item N]
  cargabal ler --modelo MODELO --pasta PASTA [--saida ITENS.json]
  cargabal converter --de MODELO --pasta PASTA --para MODELO --saida PASTA2 [--estrito]
                     [--relatorio json]
  cargabal historico --pasta PASTA [--desde AAAA-MM-DD] [--codigo N]
  cargabal etiqueta --modelo MODELO --itens ARQUIVO.json --saida ARQUIVO.png|.pdf|.svg
                    [--item N | --codigo C] [--peso 0,500] [--codigo-barras LEIAUTE]
  Todos os comandos aceitam também -q (--quiet, --silencioso) e -v (--detalhes).
)TXT");
#ifdef CARGABAL_COM_EXPORTAR
  // The usage line for exportar appears only in builds with database support.
  saida << QStringLiteral("  cargabal exportar ...   (veja \"cargabal exportar --help\")\n");
#endif
  // Each generated or conditional line must be written between the right literal pieces, because
  // the pieces are printed back to back with no separators.
  saida << QString::fromUtf8(R"TXT(  cargabal --help
  cargabal --version

Comandos:
  gerar      Grava os arquivos de carga do modelo na PASTA, que já deve existir, e mostra o
             caminho completo de cada arquivo gravado, um por linha, na ordem de gravação.
             A carga nova substitui a anterior inteira: os arquivos do modelo que esta
             carga não tem saem da pasta. Se algo falhar, a pasta fica com a carga anterior
             inteira e nada é listado. Uma geração por pasta de cada vez: a segunda espera.
             Depois da lista, mostra na saída de erros cada campo que a balança vai receber
             diferente do que o item contém (texto cortado, dígitos perdidos...).
             --estrito: se algum campo seria cortado, não grava nada e termina com código 3.
  verificar  Não grava nada. Mostra cada campo que seria gravado diferente do item, por
             exemplo: item 3 (código 1234567), CADTXT.TXT, Descricao: 'QUEIJO MINAS FRESCAL
             DA SERRA' gravado como 'QUEIJO MINAS FRESCAL D'; depois um resumo por arquivo.
  previa     Mostra cada registro dos itens como ficará no arquivo, com régua de colunas, o
             início de cada campo e a tabela dos campos (coluna, largura, nome, conteúdo).
             --item N: só os registros do item N (posição na lista, contando de 1).
  ler        Lê de volta a carga do modelo gravada na PASTA e escreve o documento JSON dos
             itens (na saída padrão, ou no arquivo de --saida), na ordem do arquivo principal,
             com cada propriedade que o leiaute leva; os registros auxiliares (setor, textos,
             nutrição, tara...) voltam aos itens pelos códigos que os ligam. Registros a que
             nenhum item se liga e arquivos de outros modelos na pasta são avisados na saída de
             erros e deixados de fora. Uma carga danificada é recusada (código 1) com arquivo,
             linha, coluna e motivo, e nada é gravado.
  converter  Lê a carga do modelo --de na PASTA e grava a mesma carga no modelo --para em
             PASTA2, como o gerar (lista de arquivos, avisos de campos cortados, --estrito).
  historico  Mostra o histórico do que foi enviado às balanças da PASTA de uma carga
             (.cargabal-historico: uma linha JSON por carga gravada pela janela ou pelo
             exportar, com data e hora, usuário, computador, programa, modo, modelo, arquivos,
             produtos com os valores antigos e novos, removidos), da mais antiga à mais nova.
             --desde AAAA-MM-DD: só a partir dessa data; --codigo N: só as que citam o produto
             N. Guarda 90 dias, ou os da chave Dias da seção [Historico] de CorvanCargaBal.ini
             (na pasta das configurações) ou da variável CARGABAL_HISTORICO_DIAS, que vale
             mais; nunca passa de 8 MiB. Um histórico danificado termina com código 1.
  etiqueta   Desenha a etiqueta de cada item com o que a balança recebe depois que o
             leiaute cortou os valores: descrição (na família Toledo, duas linhas de 25
             caracteres), preço, peso e total, validade, setor, textos, tabela nutricional
             (RDC 429 e "ALTO EM" nos leiautes que a levam) e o código de barras EAN-13 do
             produto pesado. Os campos cortados ou partidos ficam contornados e são listados
             embaixo da etiqueta. Desenho ilustrativo: o leiaute real depende do modelo de
             etiqueta configurado na balança. PDF: uma página por item (ou só a do item
             escolhido); PNG e SVG: o item escolhido, o primeiro se nenhum. Mostra o caminho
             do arquivo gravado; se algo falhar, o arquivo anterior fica como estava.
             --item N: o item da posição N; --codigo C: o primeiro item com o código C.
             --peso PESO: o peso de exemplo em quilogramas (padrão 1,000), de 0,001 a
             999,999; o total é preço × peso arredondado ao centavo (meio centavo para cima).
             --codigo-barras LEIAUTE: como a balança monta o código (padrão c4-t6):
)TXT");
  // One line per barcode layout, from its table.
  for (const etiqueta::LeiauteCodigoBarras& l : etiqueta::LeiautesCodigoBarras())
    saida << QStringLiteral("               ") << etiqueta::DescreverLeiaute(l) << '\n';
  // Explains the letters used in the layout descriptions just printed, so it has to follow that
  // loop.
  saida << QString::fromUtf8(
      R"TXT(             C: código do produto; T: total em centavos; P: peso em gramas (itens
             vendidos por unidade: a quantidade, 1); D: dígito verificador do EAN-13. Um
             valor maior que o campo leva os últimos dígitos, e a etiqueta avisa.
)TXT");
#ifdef CARGABAL_COM_EXPORTAR
  // Both branches write an exportar entry, so the command list always names it; only its text
  // depends on the build.
  saida << QStringLiteral("  exportar   Exportar produtos pesáveis do banco.\n");
#else
  saida << QStringLiteral(
      "  exportar   Não disponível: este cargabal foi compilado sem suporte a banco de\n"
      "             dados.\n");
#endif
  // Ends with the --modelo option, whose continuation is the model list written next.
  saida << QString::fromUtf8(R"TXT(  ajuda      Mostra este texto (também --help).
  versao     Mostra a versão do programa (também --version).

Opções:
  --modelo MODELO  O nome do modelo ou o seu texto, entre aspas quando tem espaços (ou o nome
                   da sua pasta de carga, o texto sem espaços: ToledoMGV5):
)TXT");
  // One line per model, from its descriptor: the enumeration name, then the text.
  for (const DescritorModelo& d : Descritores()) {
    // NomeDe gives a string_view that need not be null-terminated, so its size is passed
    // explicitly.
    const std::string_view nome = NomeDe(d.modelo);
    // leftJustified pads the name to 19 characters so the quoted texts line up. It does not
    // truncate, so a longer name only pushes its text to the right: "ToledoMGV5" gets nine blanks.
    saida << QStringLiteral("                     ")
          << QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())).leftJustified(19)
          << QStringLiteral("\"%1\"\n").arg(QString::fromUtf8(d.texto));
  }
  // The rest of the options, the example items document and the exit codes, in one piece because
  // nothing in them depends on the build or on a table.
  saida << QString::fromUtf8(
      R"TXT(  --itens ARQUIVO  O documento JSON com os itens da carga, em UTF-8; "-" lê da entrada padrão.
  --saida PASTA    A pasta onde os arquivos são gravados (sem quebra de linha no nome; ler: o
                   arquivo JSON; "-" ou sem a opção, a saída padrão).
  --esperar SEGUNDOS
                   Quanto esperar por outra geração que grava na mesma pasta (padrão 60; 0
                   desiste na hora).
  --pasta PASTA    A pasta onde está a carga a ler (ler, converter).
  --de, --para     Os modelos de origem e de destino de converter (nomes como em --modelo).
  --relatorio json No fim (gerar, verificar, converter, exportar), um objeto JSON na saída padrão:
                   "comando", "codigo" (o código de saída), "erro" (a mensagem, quando falhou),
                   "modelo", "pasta", "itens" (exportar: "produtos"), "arquivos" (cada arquivo
                   gravado com "caminho" e "bytes"; verificar: "nome" e "registros"), "notas" (item,
                   codigo, arquivo, campo, valor, gravado, motivo, alteraValor), "camposAlterados",
                   "avisosEtiqueta"; exportar --alterados: "alterados" e "removidos"; exportar
                   --itens-saida: "itensSaida". As linhas para
                   pessoas (a lista de arquivos, o relatório de verificar) vão então para a saída de
                   erros. Uma linha de comando que não se lê (opção desconhecida, repetida ou
                   sem valor) não tem relatório.
  -q, --quiet, --silencioso
                   Só os erros (e o relatório, se pedido) são escritos: nada de lista de arquivos,
                   avisos de campos cortados ou contagens.
  -v, --detalhes   Mostra na saída de erros o registro de eventos (categorias cargabal.banco,
                   cargabal.carga, cargabal.cli): arquivo de conexões lido, banco conectado e em
                   quanto tempo, configuração do Firebird, arquivos gravados, motivo de uma recusa.
                   Sem -v, só os avisos. QT_LOGGING_RULES também vale.

Documento de itens:
  {"itens": [{"Codigo": 42, "Descricao": "ALCATRA", "ValorVenda": "39.90", "Tipo": "tpvPeso",
              "Validade": 5, "Setor": {"Codigo": 1, "Descricao": "AÇOUGUE"}}]}
  As propriedades têm os nomes do modelo de item (Codigo, Descricao, ValorVenda, Tipo, Validade,
  Setor, Nutricional, Tara, InformacaoExtra, Teclado...); a que faltar fica com o valor padrão.
  Valores monetários são textos com ponto e até quatro casas ("39.90") ou números; enumerações
  são os nomes dos valores ("tpvPeso", "tpvUnidade"). Um documento fora dessas regras é recusado
  com uma mensagem que diz o item e a propriedade, e nada é gravado.

Códigos de saída:
  0  sucesso (verificar: nenhum campo cortado)
  1  itens recusados, carga danificada ou ausente (ler, converter) ou erro do gerador; a
     mensagem vai para a saída de erros
  2  linha de comando incorreta
  3  algum campo seria cortado (verificar; gerar, converter e exportar com --estrito, que
     então não gravam nada)
  4  outra geração ocupou a pasta de saída durante toda a espera; nada foi gravado
  5  o banco de dados não pôde ser alcançado (exportar: conexão recusada, servidor sem
     resposta, nome do servidor não encontrado); uma falha passageira, que vale repetir
)TXT");
}

}  // namespace cargabal::cli
