#!/usr/bin/env python3
"""Runs `gerar`, `verificar`, `previa` and `ler` for all eleven models with two builds of `cargabal`
on documents of edge values and compares files, outputs and exit codes byte for byte.

  scripts/comparar-leiautes.py CARGABAL_ANTES CARGABAL_DEPOIS [PASTA_DE_TRABALHO]

Exit 0 when everything matches; otherwise the differences are listed and the exit code is 1.
"""
import json, os, pathlib, shutil, subprocess, sys, tempfile

MODELOS = ["modFilizola", "modToledo", "modUrano", "modUranoS", "modToledoMGV5", "modToledoMGV6",
           "modToledoMGV7", "modUranoURF32", "modRamuza", "modToledoMGV5Ver1", "modTriunfoRdc429"]
RAIZ = pathlib.Path(__file__).resolve().parent.parent


def item_completo(codigo, texto, numero, dinheiro, real):
    """An item with every property set: texts, numbers and money at the given edge."""
    linhas = {f"Linha{k}": f"{texto} L{k}" for k in range(1, 6)}
    return {
        "Codigo": codigo, "Descricao": texto, "ValorVenda": dinheiro, "ModeloEtiqueta": numero % 32768,
        "Tipo": ["tpvPeso", "tpvUnidade", "tpvEAN13", "tpvEAN13Und"][codigo % 4], "Validade": numero % 32768,
        "Lote": texto[:12], "TipoValidade": ["tpvDias", "tpvMeses"][codigo % 2],
        "CodigoTexto1": numero, "CodigoTexto2": -numero if numero > -2147483648 else 0, "CodigoTexto3": numero // 7,
        "CodigoInfoNutr": numero, "CodigoTara": numero, "CodigoFornecedor": numero % 32768,
        "CodigoFracionador": numero % 32768, "CodigoConservacao": numero % 32768,
        "ImpValidade": numero % 3, "ImpEmbalagem": numero % 2, "EAN13Fornecedor": "7891234567895",
        "CodigoExtra1": numero % 32768, "CodigoExtra2": numero % 32767,
        "Setor": {"Codigo": numero, "Descricao": texto},
        "Nutricional": {
            "Codigo": numero, "Descricao": texto, "Qtd": numero, "UndPorcao": "tpMililitros",
            "PartInteira": numero, "PartDecimal": "tpPara34", "MedCaseira": "tpLata",
            "ValorEnergetico": numero, "Carboidrato": dinheiro, "Proteina": dinheiro,
            "GorduraTotal": dinheiro, "GorduraSaturada": dinheiro, "GorduraTrans": dinheiro,
            "Fibra": dinheiro, "Sodio": dinheiro, "QtdeAutomaticaPorcao429": codigo % 2 == 0,
            "QtdePorcEmb429": numero, "QtdePorcao429": numero, "UndPorcao429": "tpMililitros429",
            "PartIntMedidaCaseira429": numero, "PartDecMedidaCaseira429": "tpPara23_429",
            "MedCaseira429": "tpPratoRaso429", "ValorEnergetico429": numero, "Carboidrato429": dinheiro,
            "AcucaresTotais429": real, "AcucaresAdicionados429": real, "Proteinas429": real,
            "GordurasTotais429": real, "GordurasSaturadas429": real, "GordurasTrans429": real,
            "FibraAlimentar429": real, "Sodio429": real, "AltoAcucar429": numero % 2,
            "AltoGordura429": 1, "AltoSodio429": numero, "Lactose429": real, "Galactose429": real,
            "ImprimeLactoseGalactose": 1, "AcucaresAdicionadosEstendido429": real,
            "AcucaresTotaisEstendido429": real, "GordurasTotaisEstendido429": real,
            "ProteinasEstendido429": real},
        "Tara": {"Codigo": numero, "Descricao": texto, "Valor": dinheiro, "TipoTara": numero % 3,
                 "ValorMaximoTara": dinheiro},
        "Fornecedor": {"Codigo": numero % 32768, "Observacao": texto,
                       **{f"Descricao{k}": f"{texto} {k}" for k in range(1, 6)}},
        "Fracionador": {"Codigo": numero % 32768, "Observacao": texto,
                        **{f"Descricao{k}": f"{texto} {k}" for k in range(1, 4)}},
        "Conservacao": {"Codigo": numero % 32768, "Observacao": texto,
                        **{f"Descricao{k}": f"{texto} {k}" for k in range(1, 4)}},
        "InformacaoExtra": {"Codigo": numero, "Observacao": texto, "Receita": texto * 3},
        "Teclado": {"Tecla": numero % 100, "Pagina_Teclado": numero % 10, "Codigo_Teclado": numero % 5},
        "Extra1": {"Codigo": numero % 32768, "Observacao": texto, **linhas},
        "Extra2": {"Codigo": numero % 32768, "Observacao": texto, **linhas},
    }


def documentos(pasta):
    textos = ["", "A", "PÃO FRANCÊS Ç ú ñ € Š Œ Ÿ", "X" * 300, "tab\tcr\rlf\nnul\u0001 fim",
              "sem código: 漢字 😀 \ud7ff", "QUEIJO MINAS FRESCAL DA SERRA DA CANASTRA MEIA CURA",
              "aaaa", "AAAA"]
    numeros = [0, 1, -1, 9, 10, 99999, 999999, 2147483647, -2147483648, 32767, 991, 998, 999]
    dinheiros = ["0", "0.0001", "-0.0001", "12.349", "99999.999", "123456.78", "-39.9", "214748.3647",
                 "922337203685477.5807", "0.0155"]
    reais = [0, -0.0, 0.1, 1e-9, 123.456, -7.5, 1e10, 2.5]
    completos = []
    for k in range(max(len(textos), len(numeros), len(dinheiros))):
        completos.append(item_completo(k + 1 if k % 5 else numeros[k % len(numeros)] or 7,
                                       textos[k % len(textos)], numeros[k % len(numeros)],
                                       dinheiros[k % len(dinheiros)], reais[k % len(reais)]))
    # Repeated sub-records in other letter case: the duplicate-line rule.
    repetidos = [item_completo(100 + k, ["aaaa", "AAAA", "Aaaa"][k % 3], 5, "1.5", 1.5) for k in range(9)]
    minimos = [{"Codigo": k, "Descricao": f"ITEM {k}"} for k in (1, 2, 3, 2147483647, -5)]
    docs = {"exemplo": json.loads((RAIZ / "examples/itens.json").read_text("utf-8")),
            "extremos": {"itens": completos}, "repetidos": {"itens": repetidos},
            "minimos": {"itens": minimos},
            # Lists larger than a few megabytes, with texts repeated far apart in other letter case.
            "grande": {"itens": [item_completo(k + 1, f"PRODUTO {k % 3000} ç", k % 5000, f"{k % 997}.{k % 10}", k / 8)
                                 if k % 3 == 0 else {"Codigo": k + 1, "Descricao": f"ITEM {k}" * 3,
                                                     "InformacaoExtra": {"Receita": ("Receita %d " % (k % 4000)) * 12}}
                                 for k in range(12000)]}}
    caminhos = {}
    for nome, doc in docs.items():
        caminho = pasta / f"{nome}.json"
        caminho.write_text(json.dumps(doc, ensure_ascii=False), "utf-8")
        caminhos[nome] = caminho
    return caminhos


def rodar(programa, args, pasta_trabalho):
    r = subprocess.run([programa, *args], capture_output=True, cwd=pasta_trabalho,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    return r.returncode, r.stdout, r.stderr


def arquivos(pasta):
    return {p.name: p.read_bytes() for p in sorted(pathlib.Path(pasta).iterdir()) if p.is_file()}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    antes, depois = (str(pathlib.Path(p).resolve()) for p in sys.argv[1:3])
    base = pathlib.Path(sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="comparar-"))
    shutil.rmtree(base, ignore_errors=True)
    base.mkdir(parents=True)
    docs = documentos(base)
    diferencas = []
    comparacoes = 0
    for nome, doc in docs.items():
        for modelo in MODELOS:
            resultados = {}
            for lado, programa in (("antes", antes), ("depois", depois)):
                saida = base / lado / nome / modelo
                saida.mkdir(parents=True)
                r = {}
                # Paths in outputs differ between the two sides only by the side's name.
                r["gerar"] = rodar(programa, ["gerar", "--modelo", modelo, "--itens", str(doc), "--saida",
                                              str(saida)], base)
                r["arquivos"] = arquivos(saida)
                r["verificar"] = rodar(programa, ["verificar", "--modelo", modelo, "--itens", str(doc)], base)
                grande = nome == "grande"  # its preview would be hundreds of megabytes
                r["previa"] = (0, b"", b"") if grande else rodar(programa, ["previa", "--modelo", modelo, "--itens", str(doc)], base)
                r["previa3"] = rodar(programa, ["previa", "--modelo", modelo, "--itens", str(doc), "--item", "3"],
                                     base)
                r["ler"] = rodar(programa, ["ler", "--modelo", modelo, "--pasta", str(saida)], base)
                lido = base / lado / nome / f"{modelo}.lido.json"
                r["lerArquivo"] = rodar(programa, ["ler", "--modelo", modelo, "--pasta", str(saida), "--saida",
                                                   str(lido)], base)
                r["lido"] = lido.read_bytes() if lido.exists() else b""
                resultados[lado] = r
            a, d = resultados["antes"], resultados["depois"]
            for chave in a:
                comparacoes += 1
                va, vd = a[chave], d[chave]
                normalizar = lambda v: repr(v).replace("/antes/", "/LADO/").replace("/depois/", "/LADO/")
                if normalizar(va) != normalizar(vd):
                    diferencas.append(f"{nome} {modelo} {chave}")
    print(f"{comparacoes} comparações em {base}; {len(diferencas)} diferenças")
    for d in diferencas:
        print("  DIFERENTE:", d)
    sys.exit(1 if diferencas else 0)


if __name__ == "__main__":
    main()
